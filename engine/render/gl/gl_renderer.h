#pragma once
// GlRenderer: draws a world with OpenGL ES 3.0 into a viewport of the current framebuffer.
// Every enabled camera without a target texture draws in ascending depth: its clear (the sky
// gradient stands for a camera's background colour), its meshes, shadows and particles in its
// culling mask, then the UI standing in the world that it sees; the UI's screen list goes over
// everything. The UI is laid out for the input's screen size, which the viewport shows scaled. Needs a current GL context for its whole
// life. A steady frame allocates nothing.

#include "engine/render/gl/batcher_2d.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/gl/mesh_drawer.h"
#include "engine/render/gl/sky_drawer.h"
#include "engine/render/scene_batcher.h"
#include "engine/render/texture2d.h"
#include "engine/ui/ui_draw_lists.h"

#include <vector>

namespace engine {

class Camera;
class World;

class GlRenderer {
public:
    GlRenderer();

    void RenderFrame(World& world, RectInt viewport);
    // Draw calls and triangles of the last frame.
    FrameStats LastFrameStats() const { return m_state.Stats(); }
    // The pixels of the last frame's viewport, bottom row first.
    Texture2D ReadViewport() const;

private:
    void CollectCameras(const World& world);
    void DrawCamera(World& world, const Camera& camera, const LightingSettings& lighting);
    // Clears the viewport's depth unless nothing has been drawn since the last clear.
    void ClearDepth();

    GlState m_state;
    GlTextureCache m_textures;
    SkyDrawer m_sky;
    MeshDrawer m_meshes;
    SceneBatcher m_batcher;
    Batcher2D m_batcher2D;
    UiDrawLists m_ui;
    glm::ivec2 m_screen{1, 1};  // the UI's target size
    std::vector<Camera*> m_cameras;
    RectInt m_viewport;
    bool m_depthClear = false;  // nothing drawn into the depth since it was cleared
};

}  // namespace engine
