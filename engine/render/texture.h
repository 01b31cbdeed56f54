#pragma once
// Texture: the pixel store shared by textures and render targets. RGBA8 pixels, row by row
// from the bottom row up, so (0, 0) is the lower-left pixel as on screen.

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// Channels in 0..1 to bytes (rounded, clamped) and back.
Color32 ToColor32(const glm::vec4& color);
glm::vec4 ToColor(Color32 color);

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const RectInt&, const RectInt&) = default;
};

class Texture {
public:
    // The largest side a texture may have; larger requests make an empty texture.
    static constexpr int kMaxSize = 16384;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The pixel at (x, y), coordinates clamped to the edges; clear black for an empty texture.
    Color32 GetPixel32(int x, int y) const;
    const std::vector<Color32>& Pixels32() const { return m_pixels; }

protected:
    // A size outside 1..kMaxSize on either side logs an error and gives an empty texture.
    Texture(int width, int height, const char* kind);
    ~Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    Color32& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)]; }
    std::vector<Color32>& MutablePixels() { return m_pixels; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color32> m_pixels;
};

}  // namespace engine
