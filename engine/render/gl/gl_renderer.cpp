#include "engine/render/gl/gl_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/scene_lighting.h"

#include <algorithm>

namespace engine {

namespace {

LightingSettings LightingOf(const World& world) {
    const SceneLighting* lighting = world.FindObjectOfType<SceneLighting>();
    return lighting ? lighting->Settings() : LightingSettings{};
}

}  // namespace

GlRenderer::GlRenderer() : m_textures(m_state) { m_cameras.reserve(8); }

void GlRenderer::CollectCameras(const World& world) {
    m_cameras.clear();
    for (Camera* camera : Camera::Enabled())
        if (&camera->GetGameObject().GetWorld() == &world && !camera->TargetTexture()) m_cameras.push_back(camera);
    std::sort(m_cameras.begin(), m_cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

void GlRenderer::RenderFrame(World& world, RectInt viewport) {
    m_viewport = viewport;
    m_state.ResetStats();
    m_state.Reset();
    m_textures.ReleaseUnused();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // The screen starts opaque black, inside the viewport only.
    m_state.SetScissor(viewport);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    CollectCameras(world);
    const LightingSettings lighting = LightingOf(world);
    for (const Camera* camera : m_cameras) DrawCamera(world, *camera, lighting);
    m_state.SetScissor(std::nullopt);
    glBindVertexArray(0);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) Log::Error("Drawing the frame failed: GL error {0:#x}", error);
}

void GlRenderer::DrawCamera(World& world, const Camera& camera, const LightingSettings& lighting) {
    m_state.SetScissor(m_viewport);
    switch (camera.ClearFlags()) {
        case CameraClearFlags::SolidColor: {
            const glm::vec4 background = camera.BackgroundColor();
            glClearColor(background.x, background.y, background.z, 1.0f);
            m_state.SetDepth(false, true);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            m_sky.Draw(m_state, lighting);
            break;
        }
        case CameraClearFlags::Depth:
            m_state.SetDepth(false, true);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing: break;
    }
    m_state.SetScissor(std::nullopt);
    m_batcher.Collect(world, camera);
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    m_meshes.Draw(m_state, m_textures, m_batcher, viewProjection, camera.GetTransform().Position(), lighting);
}

Texture2D GlRenderer::ReadViewport() const {
    Texture2D frame(std::max(m_viewport.width, 1), std::max(m_viewport.height, 1));
    std::vector<Color32> pixels(static_cast<size_t>(frame.Width()) * static_cast<size_t>(frame.Height()));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(m_viewport.x, m_viewport.y, frame.Width(), frame.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            frame.SetPixel(x, y, ToColor(pixels[static_cast<size_t>(y) * static_cast<size_t>(frame.Width()) + static_cast<size_t>(x)]));
    return frame;
}

}  // namespace engine
