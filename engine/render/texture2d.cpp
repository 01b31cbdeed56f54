/*
 * Reads and writes pixels on top of the base class's store, keeping one rule for RGB24: alpha is
 * forced to 255 whenever pixels are written, so reading needs no check of the format. Writes reach
 * the store through MutablePixels, which cuts the tie to a source file, while reads go through
 * Pixels32 and may decode that file first. The bulk setters compare counts before touching
 * anything, so a refused call leaves both the pixels and the file tie as they were.
 */
#include "engine/render/texture2d.h"

#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/png_encoder.h"
#include "engine/render/render_texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture(width, height, "texture"), m_format(format) {
    // The base class fills new pixels with zeros, alpha included, which would break the opaque
    // rule for RGB24.
    if (m_format == TextureFormat::RGB24)
        std::fill(MutablePixels().begin(), MutablePixels().end(), Color32{0, 0, 0, 255});
}

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels, std::filesystem::path sourceFile)
    : Texture(width, height, std::move(pixels), std::move(sourceFile), "texture"), m_format(TextureFormat::RGBA32) {}

Color32 Texture2D::Stored(const glm::vec4& color) const {
    Color32 stored = ToColor32(color);
    if (m_format == TextureFormat::RGB24) stored.a = 255;
    return stored;
}

glm::vec4 Texture2D::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }

void Texture2D::SetPixel(int x, int y, const glm::vec4& color) {
    // At does no bounds check of its own: in a texture 4 wide, x = 4 on row 0 would land on the
    // first pixel of row 1.
    if (Contains(x, y)) At(x, y) = Stored(color);
}

std::vector<glm::vec4> Texture2D::GetPixels() const {
    std::vector<glm::vec4> colors;
    colors.reserve(Pixels32().size());
    for (Color32 pixel : Pixels32()) colors.push_back(ToColor(pixel));
    return colors;
}

void Texture2D::SetPixels(const std::vector<glm::vec4>& colors) {
    if (colors.size() != PixelCount()) {
        Log::Error("SetPixels needs {0} colours for a {1} x {2} texture, got {3}", PixelCount(), Width(), Height(),
                   colors.size());
        return;
    }
    std::vector<Color32>& pixels = MutablePixels();
    for (size_t i = 0; i < colors.size(); ++i) pixels[i] = Stored(colors[i]);
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != PixelCount()) {
        Log::Error("SetPixels32 needs {0} pixels for a {1} x {2} texture, got {3}", PixelCount(), Width(), Height(),
                   pixels.size());
        return;
    }
    // The incoming bytes skip Stored, so their alpha is set here before they are moved in.
    if (m_format == TextureFormat::RGB24)
        for (Color32& pixel : pixels) pixel.a = 255;
    MutablePixels() = std::move(pixels);
}

void Texture2D::ReadPixels(const Texture& source, RectInt rect, int destX, int destY) {
    // Clip the rectangle to the source, then to this texture, moving the destination along.
    const int x0 = std::max({rect.x, 0, rect.x + (0 - destX)});
    const int y0 = std::max({rect.y, 0, rect.y + (0 - destY)});
    // The last term stops at this texture's right edge: with rect.x = 0, a width of 8 and destX =
    // 6, x1 is at most 2, so columns 6 and 7 are filled.
    const int x1 = std::min({rect.x + rect.width, source.Width(), rect.x + (Width() - destX)});
    const int y1 = std::min({rect.y + rect.height, source.Height(), rect.y + (Height() - destY)});
    if (x1 - x0 != rect.width || y1 - y0 != rect.height)
        Log::Warning("ReadPixels of ({0}, {1}, {2}, {3}) reaches outside a {4} x {5} source or a {6} x {7} texture; "
                     "only the part inside is read",
                     rect.x, rect.y, rect.width, rect.height, source.Width(), source.Height(), Width(), Height());
    // When nothing overlaps, the end is not past the start on some axis and no pixel is copied.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color32 pixel = source.GetPixel32(x, y);
            if (m_format == TextureFormat::RGB24) pixel.a = 255;
            // Offsets count from the unclipped rectangle, so a clipped part keeps its place: with
            // rect.x = -2 and destX = 0, source column 0 goes to column 2.
            At(destX + (x - rect.x), destY + (y - rect.y)) = pixel;
        }
}

void Texture2D::ReadPixels(RectInt rect, int destX, int destY) {
    if (const auto& active = RenderTexture::Active())
        ReadPixels(*active, rect, destX, destY);
    else
        ReadPixels(Graphics::Screen(), rect, destX, destY);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    return EncodePng(Width(), Height(), Pixels32(), m_format == TextureFormat::RGBA32);
}

}  // namespace engine
