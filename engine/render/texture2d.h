#pragma once
// Texture2D: a texture the game reads and writes pixel by pixel, fills from a render target or
// the screen, and encodes as PNG.

#include "engine/render/texture.h"

#include <cstdint>
#include <vector>

namespace engine {

class RenderTexture;

enum class TextureFormat {
    RGB24,   // no alpha: every pixel reads fully opaque
    RGBA32,
};

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    // RGBA32 pixels as decoded, from `sourceFile` when they came from one (see DropPixels).
    Texture2D(int width, int height, std::vector<Color32> pixels, std::filesystem::path sourceFile = {});

    TextureFormat Format() const { return m_format; }

    // Coordinates outside the texture read the nearest edge pixel.
    glm::vec4 GetPixel(int x, int y) const;
    // Coordinates outside the texture are ignored.
    void SetPixel(int x, int y, const glm::vec4& color);
    // Every pixel, row by row from the bottom row up.
    std::vector<glm::vec4> GetPixels() const;
    // Needs exactly Width() x Height() colours; any other count logs an error and changes nothing.
    void SetPixels(const std::vector<glm::vec4>& colors);
    // The same with bytes, taken over whole; the same count is needed.
    void SetPixels32(std::vector<Color32> pixels);

    // Copies the rectangle of the source to (destX, destY) of this texture. The part of the
    // rectangle outside the source or this texture is skipped with a warning.
    void ReadPixels(const Texture& source, RectInt rect, int destX, int destY);
    // The same from the active render target, or from the screen when none is active.
    void ReadPixels(RectInt rect, int destX, int destY);
    // Hands the pixels to the graphics device; headless there is nothing to upload.
    void Apply() {}

    // The whole texture as a PNG file: RGB for RGB24, RGBA for RGBA32.
    std::vector<uint8_t> EncodeToPNG() const;

private:
    Color32 Stored(const glm::vec4& color) const;

    TextureFormat m_format;
};

}  // namespace engine
