#pragma once
// DrawSurface: what a windowed run draws on, with its OpenGL ES 3.0 context current: the
// desktop's window or a page's canvas.

#include <glm/glm.hpp>

namespace engine {

class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    // The size of the drawing surface in pixels.
    virtual glm::ivec2 DrawableSize() const = 0;
    // Drawing-surface pixels per inch; 0 when the system does not say.
    virtual float Dpi() const = 0;
    // True when showing a frame waits for the display, so the loop needs no pacing of its own.
    virtual bool VsyncEnabled() const = 0;
    // Clears the whole drawing surface to black: the bars beside the game's screen.
    void ClearToBlack();
    // Shows the finished frame.
    virtual void Present() = 0;
};

}  // namespace engine
