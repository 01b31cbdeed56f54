/*
 * Computes both rectangles once, in the constructor, from sizes forced to at least one pixel so
 * that no later division meets zero. The mapping methods then only read them, so a resized surface
 * needs a new Letterbox.
 */
#include "engine/platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(glm::ivec2 logicalSize, glm::ivec2 drawableSize, SafeAreaInsets insets)
    : m_logical(glm::max(logicalSize, glm::ivec2(1))), m_drawable(glm::max(drawableSize, glm::ivec2(1))) {
    // Stops one pixel short of the edge, leaving the safe area at least one pixel even with
    // oversized insets.
    const int left = std::clamp(insets.left, 0, m_drawable.x - 1);
    const int bottom = std::clamp(insets.bottom, 0, m_drawable.y - 1);
    const glm::ivec2 safe(std::max(m_drawable.x - left - std::max(insets.right, 0), 1),
                          std::max(m_drawable.y - bottom - std::max(insets.top, 0), 1));
    const glm::vec2 logical(m_logical);
    // The tighter axis decides: 1080x1920 on a 1080x2400 surface gives min(1, 1.25) = 1 and a
    // viewport starting at y 240.
    m_scale = std::min(static_cast<float>(safe.x) / logical.x, static_cast<float>(safe.y) / logical.y);
    const int width = std::clamp(static_cast<int>(std::lround(logical.x * m_scale)), 1, safe.x);
    const int height = std::clamp(static_cast<int>(std::lround(logical.y * m_scale)), 1, safe.y);
    m_viewport = {left + (safe.x - width) / 2, bottom + (safe.y - height) / 2, width, height};
    // The scene: as tall as the surface allows, centred on the screen where the edges leave room.
    const int sceneHeight = std::clamp(static_cast<int>(std::lround(static_cast<float>(width) * kTallestScene)), height,
                                       std::max(m_drawable.y, height));
    // In that example the scene is 2400 tall, cut from 2520, and starts at 0.
    const int sceneY = std::clamp(m_viewport.y + height / 2 - sceneHeight / 2, 0, std::max(m_drawable.y - sceneHeight, 0));
    m_scene = {m_viewport.x, sceneY, width, sceneHeight};
}

glm::vec2 Letterbox::ToLogical(glm::vec2 windowPoint, glm::ivec2 windowSize) const {
    const glm::vec2 toDrawable = glm::vec2(m_drawable) / glm::vec2(glm::max(windowSize, glm::ivec2(1)));
    // Window y runs down and drawable y runs up, hence the flip.
    const glm::vec2 drawable(windowPoint.x * toDrawable.x, static_cast<float>(m_drawable.y) - windowPoint.y * toDrawable.y);
    const glm::vec2 inViewport = drawable - glm::vec2(m_viewport.x, m_viewport.y);
    const glm::vec2 logical = inViewport * glm::vec2(m_logical) / glm::vec2(m_viewport.width, m_viewport.height);
    return glm::clamp(logical, glm::vec2(0.0f), glm::vec2(m_logical));
}

float Letterbox::LogicalDpi(float displayDpi) const { return displayDpi > 0.0f ? displayDpi / m_scale : 0.0f; }

float Letterbox::CappedPixelRatio(glm::ivec2 logicalSize, glm::vec2 pageSize, float devicePixelRatio) {
    const glm::vec2 logical(glm::max(logicalSize, glm::ivec2(1)));
    // A 360x640 page showing 1080x1920 gives 1/3, so the ratio is capped at 3.
    const float pageToScreen = std::min(pageSize.x / logical.x, pageSize.y / logical.y);
    // Written negated so that NaN also returns early, along with an empty page.
    if (!(pageToScreen > 0.0f)) return devicePixelRatio;
    return std::min(devicePixelRatio, 1.0f / pageToScreen);
}

}  // namespace engine
