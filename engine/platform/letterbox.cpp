#include "engine/platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(glm::ivec2 logicalSize, glm::ivec2 drawableSize)
    : m_logical(glm::max(logicalSize, glm::ivec2(1))), m_drawable(glm::max(drawableSize, glm::ivec2(1))) {
    const glm::vec2 logical(m_logical);
    const glm::vec2 drawable(m_drawable);
    m_scale = std::min(drawable.x / logical.x, drawable.y / logical.y);
    const int width = std::clamp(static_cast<int>(std::lround(logical.x * m_scale)), 1, m_drawable.x);
    const int height = std::clamp(static_cast<int>(std::lround(logical.y * m_scale)), 1, m_drawable.y);
    m_viewport = {(m_drawable.x - width) / 2, (m_drawable.y - height) / 2, width, height};
}

glm::vec2 Letterbox::ToLogical(glm::vec2 windowPoint, glm::ivec2 windowSize) const {
    const glm::vec2 toDrawable = glm::vec2(m_drawable) / glm::vec2(glm::max(windowSize, glm::ivec2(1)));
    const glm::vec2 drawable(windowPoint.x * toDrawable.x, static_cast<float>(m_drawable.y) - windowPoint.y * toDrawable.y);
    const glm::vec2 inViewport = drawable - glm::vec2(m_viewport.x, m_viewport.y);
    const glm::vec2 logical = inViewport * glm::vec2(m_logical) / glm::vec2(m_viewport.width, m_viewport.height);
    return glm::clamp(logical, glm::vec2(0.0f), glm::vec2(m_logical));
}

float Letterbox::LogicalDpi(float displayDpi) const { return displayDpi > 0.0f ? displayDpi / m_scale : 0.0f; }

float Letterbox::CappedPixelRatio(glm::ivec2 logicalSize, glm::vec2 pageSize, float devicePixelRatio) {
    const glm::vec2 logical(glm::max(logicalSize, glm::ivec2(1)));
    const float pageToScreen = std::min(pageSize.x / logical.x, pageSize.y / logical.y);
    if (!(pageToScreen > 0.0f)) return devicePixelRatio;
    return std::min(devicePixelRatio, 1.0f / pageToScreen);
}

}  // namespace engine
