#pragma once
// GlRenderer: the Renderer's OpenGL ES 3.0 work (see engine/render/renderer.h): the frame's one
// clear, each camera's meshes, sky and UI standing in the world, the screen's UI over them, and
// the fences that keep the frames queued to the driver few.

#include "engine/render/gl/batcher_2d.h"
#include "engine/render/gl/gl_frame_fences.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/gl/mesh_drawer.h"
#include "engine/render/gl/sky_drawer.h"
#include "engine/render/scene_batcher.h"
#include "engine/render/texture2d.h"
#include "engine/ui/ui_draw_lists.h"

#include <string>
#include <vector>

namespace engine {

class Camera;
class World;

class GlRenderer {
public:
    GlRenderer();

    // The first shader the driver rejected, in its words; empty when every one is valid.
    const std::string& Problem() const { return m_problem; }
    // The cameras draw into `scene` (the viewport, or a rectangle around it), the UI into the
    // viewport, on a surface of `surface` pixels.
    void RenderFrame(World& world, RectInt viewport, RectInt scene, glm::ivec2 surface);
    void FrameShown() { m_fences.FrameShown(); }
    void UploadOnlyWhatNextFrameShows() { m_textures.SetRestLater(true); }
    int FramesInFlight() const { return m_fences.InFlight(); }
    FrameStats LastFrameStats() const { return m_state.Stats(); }
    Texture2D ReadViewport() const;

private:
    void CollectCameras(const World& world);
    // The frame's one clear, of the whole surface.
    void ClearSurface(glm::ivec2 surface);
    void DrawCamera(const Camera& camera, const SceneBatcher& seen, const LightingSettings& lighting);
    // Clears the scene's depth if a camera asked for it since the last clear.
    void ClearOwedDepth();

    GlState m_state;
    GlTextureCache m_textures;
    SkyDrawer m_sky;
    MeshDrawer m_meshes;
    Batcher2D m_batcher2D;
    UiDrawLists m_ui;
    GlFrameFences m_fences;
    std::string m_problem;
    glm::ivec2 m_screen{1, 1};  // the UI's target size
    std::vector<Camera*> m_cameras;
    std::vector<SceneBatcher> m_batchers;  // what each camera sees, in camera order; kept between frames
    std::vector<const DrawList*> m_lists2D;
    RectInt m_viewport;
    RectInt m_scene;
    bool m_depthClean = false;      // nothing drawn into the depth since it was cleared
    bool m_depthClearOwed = false;  // a camera asked for a depth clear not made yet
    bool m_flushAfterSky = false;   // the driver rasterises on the processor
    int m_framesRendered = 0;
};

}  // namespace engine
