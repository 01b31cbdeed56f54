#pragma once
// Letterbox: the game's logical screen fit, centred and uniformly scaled, into the window's
// drawing surface, with bars on the two sides that are left over. Maps the system's pointer
// positions into logical pixels.

#include "engine/render/texture.h"

#include <glm/glm.hpp>

namespace engine {

class Letterbox {
public:
    Letterbox(glm::ivec2 logicalSize, glm::ivec2 drawableSize);

    // Where the logical screen is drawn, in drawable pixels, origin bottom left.
    RectInt Viewport() const { return m_viewport; }
    // A point of a window of `windowSize` (the system's window units, origin top left) in
    // logical pixels, origin bottom left, held inside the logical screen.
    glm::vec2 ToLogical(glm::vec2 windowPoint, glm::ivec2 windowSize) const;
    // A display's dots per inch in logical pixels per inch; 0 (not known) stays 0.
    float LogicalDpi(float displayDpi) const;

    // Drawing pixels per page (CSS) pixel for a page of `pageSize`: the device's pixel ratio, but
    // never more than draws the letterboxed logical screen at one drawing pixel per logical pixel.
    static float CappedPixelRatio(glm::ivec2 logicalSize, glm::vec2 pageSize, float devicePixelRatio);

private:
    glm::ivec2 m_logical;
    glm::ivec2 m_drawable;
    RectInt m_viewport;
    float m_scale = 1.0f;
};

}  // namespace engine
