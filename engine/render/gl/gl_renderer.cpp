#include "engine/render/gl/gl_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_read_pixels.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/view_extension.h"
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Whether the driver rasterises on the processor (Mesa's llvmpipe and softpipe, SwiftShader).
bool RasterisesOnTheProcessor() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (std::strstr(name, software)) return true;
    return false;
}

LightingSettings LightingOf(const World& world) {
    const SceneLighting* lighting = world.FindObjectOfType<SceneLighting>();
    return lighting ? lighting->Settings() : LightingSettings{};
}

}  // namespace

GlRenderer::GlRenderer() : m_textures(m_state), m_flushAfterSky(RasterisesOnTheProcessor()) {
    for (const std::span<const GlProgram> programs : {m_sky.Programs(), m_meshes.Programs(), m_batcher2D.Programs()})
        for (const GlProgram& program : programs)
            if (m_problem.empty()) m_problem = program.Problem();
    m_cameras.reserve(8);
    m_lists2D.reserve(8);
}

void GlRenderer::CollectCameras(const World& world) {
    m_cameras.clear();
    for (Camera* camera : Camera::Enabled())
        if (&camera->GetGameObject().GetWorld() == &world && !camera->TargetTexture()) m_cameras.push_back(camera);
    // std::sort does not keep equal elements in order, so the instance ID settles equal depths and
    // overlapping cameras do not swap between frames.
    std::sort(m_cameras.begin(), m_cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

void GlRenderer::ClearSurface(glm::ivec2 surface) {
    const bool sceneFills = m_scene.x <= 0 && m_scene.y <= 0 && m_scene.x + m_scene.width >= surface.x &&
                            m_scene.y + m_scene.height >= surface.y;
    const bool skyPaints =
        std::any_of(m_cameras.begin(), m_cameras.end(), [](const Camera* camera) { return camera->ClearFlags() == CameraClearFlags::SolidColor; });
    if (sceneFills && skyPaints) {
        // A sky paints every pixel before anything else is drawn: the colour need not be cleared
        // (a software rasteriser clears at the cost of a pass), only let go of.
        const GLenum colour = GL_COLOR;
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &colour);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return;
    }
    // The bars beside the scene stay black. A whole clear is the cheap one for tiled phone GPUs.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::RenderFrame(World& world, RectInt viewport, RectInt scene, glm::ivec2 surface) {
    // The first frame (the boot logo) makes only the shaders it draws with, so it shows at
    // once; the second makes every other one, long before a level draws with them.
    if (++m_framesRendered == 2) {
        m_meshes.Warm(m_state, m_textures);
        m_batcher2D.Warm(m_state, m_textures);
        // So do the glyph pages the first frame did not draw, rather than on the first frame of
        // a screen that writes with them (the game scene's, already the longest).
        for (const GlyphAtlas* atlas : m_ui.GlyphAtlases()) {
            if (atlas->DistanceField())
                m_textures.GetAlpha(atlas->Page());
            else
                m_textures.Get(atlas->Page());
        }
    }
    m_viewport = viewport;
    m_scene = scene;
    m_state.ResetStats();
    m_state.Reset();
    m_textures.ReleaseUnused();
    m_textures.FillLevels();
    CollectCameras(world);
    ClearSurface(surface);
    m_depthClean = true;
    m_depthClearOwed = false;
    const Input& input = world.GetInput();
    m_screen = {std::max(input.ScreenWidth(), 1), std::max(input.ScreenHeight(), 1)};
    BuildUiDrawLists(world, m_screen, m_ui);
    // What every camera draws goes to the GPU first, in one upload a buffer: each upload takes
    // the next slot of its ring, so a frame's lists never wait for the driver to be done with
    // the frame before.
    if (m_batchers.size() < m_cameras.size()) m_batchers.resize(m_cameras.size());
    for (size_t i = 0; i < m_cameras.size(); ++i) m_batchers[i].Collect(world, *m_cameras[i]);
    m_meshes.Upload(std::span<const SceneBatcher>(m_batchers.data(), m_cameras.size()));
    m_lists2D.clear();
    for (const CameraDrawList& standing : m_ui.world) m_lists2D.push_back(&standing.list);
    m_lists2D.push_back(&m_ui.screen);
    m_batcher2D.Upload(m_lists2D);
    const LightingSettings lighting = LightingOf(world);
    for (size_t i = 0; i < m_cameras.size(); ++i) DrawCamera(*m_cameras[i], m_batchers[i], lighting);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    m_batcher2D.Draw(m_state, m_textures, m_ui.screen, m_viewport, m_screen);
    m_textures.SetRestLater(false);
    m_state.SetScissor(std::nullopt);
    glBindVertexArray(0);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) Log::Error("Drawing the frame failed: GL error {0:#x}", error);
}

void GlRenderer::ClearOwedDepth() {
    if (!m_depthClearOwed) return;
    m_state.SetScissor(m_scene);
    m_state.SetDepth(false, true);
    glClear(GL_DEPTH_BUFFER_BIT);
    m_depthClearOwed = false;
    m_depthClean = true;
}

void GlRenderer::DrawCamera(const Camera& camera, const SceneBatcher& seen, const LightingSettings& lighting) {
    // The sky paints the scene before the meshes, so a clear to the background colour needs only
    // the depth.
    if (camera.ClearFlags() != CameraClearFlags::Nothing && !m_depthClean) m_depthClearOwed = true;
    const DrawList* standing = m_ui.WorldListOf(camera);
    const bool sky = camera.ClearFlags() == CameraClearFlags::SolidColor;
    // A camera with nothing to draw (the UI's, most frames) leaves the depth clear it asks for
    // to the next camera that draws: on a software rasteriser a clear costs a pass of its own.
    if (seen.Batches().empty() && !standing && !sky) return;
    ClearOwedDepth();
    m_state.SetScissor(std::nullopt);
    glViewport(m_scene.x, m_scene.y, m_scene.width, m_scene.height);
    const glm::mat4 projection = ExtendProjection(camera.ProjectionMatrix(), m_viewport, m_scene);
    const MeshDrawer::View view{projection * camera.ViewMatrix(), camera.GetTransform().Position(), &lighting};
    if (sky) m_sky.Draw(m_state, lighting);
    // A software rasteriser paints what it was handed at a flush on its own threads, so the sky
    // is painted while this thread sets up the meshes. (A tiled GPU would store and reload its
    // tiles for it, so only there.)
    if (sky && m_flushAfterSky) glFlush();
    m_meshes.DrawOpaque(m_state, m_textures, seen, view);
    m_meshes.DrawBlended(m_state, m_textures, seen, view);
    if (!seen.Batches().empty()) m_depthClean = false;
    if (standing) {
        glViewport(m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height);
        m_batcher2D.Draw(m_state, m_textures, *standing, m_viewport, m_screen);
        m_depthClean = false;
    }
}

Texture2D GlRenderer::ReadViewport() const { return ReadFramebuffer(m_viewport); }

}  // namespace engine
