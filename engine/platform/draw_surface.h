#pragma once
// DrawSurface: what a windowed run draws on, with its OpenGL ES 3.0 context current: the
// desktop's window or a page's canvas.

#include "engine/platform/letterbox.h"

#include <glm/glm.hpp>

namespace engine {

class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    // The size of the drawing surface in pixels.
    virtual glm::ivec2 DrawableSize() const = 0;
    // Drawing-surface pixels per inch; 0 when the system does not say.
    virtual float Dpi() const = 0;
    // The drawing-surface pixels along each edge that the system covers (a phone's notch and
    // home bar); none unless the platform says.
    virtual SafeAreaInsets SafeArea() const { return {}; }
    // Shows the finished frame.
    virtual void Present() = 0;
    // True when the last Present waited for the display (or the platform hands out the frames
    // at the display's pace), so the loop needs no pacing of its own. Without vsync, or with a
    // swap that returns at once (SDL's offscreen driver), it is false.
    virtual bool PresentWaited() const = 0;
    // The time between two of the display's refreshes, in seconds.
    virtual double RefreshPeriod() const = 0;
};

}  // namespace engine
