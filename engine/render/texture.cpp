/*
 * Converts colours and keeps the pixel store, whose pixel count always matches its width times its
 * height.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color32 ToColor32(const glm::vec4& color) {
    return {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)};
}

glm::vec4 ToColor(Color32 color) {
    return glm::vec4(color.r, color.g, color.b, color.a) / 255.0f;
}

Texture::Texture(int width, int height, const char* kind) {
    // Returning here leaves both sides 0 and no pixels, the state GetPixel32 checks for.
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
        Log::Error("A {0} of {1} x {2} pixels cannot be made; sides must be 1 to {3}", kind, width, height, kMaxSize);
        return;
    }
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{});
}

Color32 Texture::GetPixel32(int x, int y) const {
    // Must come before the clamps, whose upper bound would be -1 for an empty texture.
    if (m_pixels.empty()) return {};
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

}  // namespace engine
