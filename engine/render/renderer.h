#pragma once
// Renderer: draws a world into a viewport of the current drawing surface. Every enabled camera
// without a target texture draws in ascending depth: its meshes, shadows and particles in its
// culling mask over the sky gradient (which stands for a camera's background colour), then the
// UI standing in the world that it sees; the UI's screen list goes over everything. The UI is
// laid out for the input's screen size, which the viewport shows scaled. A steady frame
// allocates nothing. Needs a current OpenGL ES 3.0 context for its whole life; the GL code
// stays behind this header, in engine/render/gl/.

#include "engine/render/frame_stats.h"
#include "engine/render/texture2d.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GlRenderer;
class World;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when the driver rejected one of the shaders: the frames would come out wrong or
    // black. Problem() then holds the driver's message.
    bool Valid() const;
    const std::string& Problem() const;

    // Draws the world into the viewport, on a surface reaching from the origin to the viewport's
    // far corner; the bars beside the viewport are black.
    void RenderFrame(World& world, RectInt viewport) {
        RenderFrame(world, viewport, viewport, {viewport.x + viewport.width, viewport.y + viewport.height});
    }
    // The same on a surface of `surface` pixels, with the cameras' views reaching over `scene`, a
    // rectangle around the viewport: what the viewport shows stays where it is, the rest shows
    // more of the world; the UI stays in the viewport.
    void RenderFrame(World& world, RectInt viewport, RectInt scene, glm::ivec2 surface);
    // The pictures the next frame is the first to draw get no more of their largest level than
    // the frame samples, sampled at that level alone, and the rest of it and their smaller
    // levels before the frame after: a window's first frame (the boot logo: one emoji of the
    // emoji page, nothing drawn smaller than baked) shows without waiting for them.
    void UploadOnlyWhatNextFrameShows();
    // After the surface has shown the frame: the frame before it is waited for, so that no
    // more than two frames are ever queued to the driver.
    void FrameShown();
    // The frames asked of the driver that it has not finished yet.
    int FramesInFlight() const;
    // Waits until everything asked of the driver is drawn.
    void Finish() const;

    FrameStats LastFrameStats() const;
    // The pixels of the last frame's viewport, bottom row first.
    Texture2D ReadViewport() const;

private:
    std::unique_ptr<GlRenderer> m_gl;
};

// Each shader source a renderer made afterwards compiles passes through `edit` first, with the
// name of its program ("mesh/picture", "2D", "sky"). Tests break a shader this way; empty: the
// sources as written.
void SetShaderSourceEdit(std::function<void(std::string_view program, std::string& source)> edit);

}  // namespace engine
