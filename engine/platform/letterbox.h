#pragma once
// Letterbox: the game's logical screen fit, centred and uniformly scaled, into the part of the
// window's drawing surface that nothing of the system covers (a phone's notch, its home bar),
// with bars on the two sides that are left over. The world may fill more than the screen: on a
// surface taller than the screen, its scene reaches up and down over the bars (to at most 9:21),
// while the UI and taps stay on the screen. Maps the system's pointer positions into logical
// pixels.

#include "engine/render/texture.h"

#include <glm/glm.hpp>

namespace engine {

// Drawable pixels along each edge that the system covers.
struct SafeAreaInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class Letterbox {
public:
    // The tallest scene, as height over width.
    static constexpr float kTallestScene = 21.0f / 9.0f;

    Letterbox(glm::ivec2 logicalSize, glm::ivec2 drawableSize, SafeAreaInsets insets = {});

    // Where the logical screen is drawn, in drawable pixels, origin bottom left.
    RectInt Viewport() const { return m_viewport; }
    // Where the world is drawn: the viewport, reaching up and down as far as the surface does.
    RectInt SceneViewport() const { return m_scene; }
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
    RectInt m_scene;
    float m_scale = 1.0f;
};

}  // namespace engine
