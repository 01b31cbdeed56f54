#pragma once
// Texture: the pixel store shared by textures and render targets. RGBA8 pixels, row by row
// from the bottom row up, so (0, 0) is the lower-left pixel as on screen. A picture decoded
// from a file may let its pixels go once the graphics device has its own copy (DropPixels)
// and decodes the file again when they are next read; one made in code keeps them. Not for
// use from two threads at once.

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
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
    const std::vector<Color32>& Pixels32() const;
    // Whether a pixel of the rectangle (the part inside the texture) is not fully opaque;
    // answered without the pixels once they are dropped.
    bool SeeThrough(RectInt rect) const;

    // The file the pixels are decoded from; empty for a picture made or changed in code.
    const std::filesystem::path& SourceFile() const { return m_sourceFile; }
    // Frees the pixels of a picture that has a file to decode them from again, and gives the
    // memory back to the system; others keep theirs.
    void DropPixels() const;
    bool HoldsPixels() const { return !m_pixels.empty() || m_width == 0; }

protected:
    // A size outside 1..kMaxSize on either side logs an error and gives an empty texture.
    Texture(int width, int height, const char* kind);
    // The pixels decoded from `sourceFile`: exactly width x height of them, else an empty texture.
    Texture(int width, int height, std::vector<Color32> pixels, std::filesystem::path sourceFile, const char* kind);
    ~Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    size_t PixelCount() const { return static_cast<size_t>(m_width) * static_cast<size_t>(m_height); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    Color32& At(int x, int y) { return MutablePixels()[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)]; }
    // The pixels to change: from then on they are no longer the file's.
    std::vector<Color32>& MutablePixels();

private:
    bool SizeAllowed(int width, int height, const char* kind) const;
    void DecodeAgain() const;

    int m_width = 0;
    int m_height = 0;
    std::filesystem::path m_sourceFile;
    mutable std::vector<Color32> m_pixels;
    // While the pixels are dropped: one bit a pixel, set where it is fully opaque, rows of
    // m_opaqueStride words.
    mutable std::vector<uint64_t> m_opaque;
    mutable size_t m_opaqueStride = 0;
};

}  // namespace engine
