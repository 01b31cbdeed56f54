/*
 * Moves a texture between two states: pixels held in memory, or dropped with only an opacity
 * bitmap left. Pixels32 is the way back, decoding the source file when the pixels are gone, and
 * GetPixel32 and MutablePixels go through it. SeeThrough works in either state and never triggers
 * a decode. The switch happens inside const methods on mutable members, so even a plain read can
 * change what is stored.
 */
#include "engine/render/texture.h"

#include "engine/core/freed_memory.h"
#include "engine/core/log.h"
#include "engine/render/image_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    // Clamping comes first so that the rounded value fits a byte: 1.2 gives 255, and 0.5 gives
    // 127.5, which rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color32 ToColor32(const glm::vec4& color) {
    return {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)};
}

glm::vec4 ToColor(Color32 color) {
    return glm::vec4(color.r, color.g, color.b, color.a) / 255.0f;
}

bool Texture::SizeAllowed(int width, int height, const char* kind) const {
    if (width >= 1 && height >= 1 && width <= kMaxSize && height <= kMaxSize) return true;
    Log::Error("A {0} of {1} x {2} pixels cannot be made; sides must be 1 to {3}", kind, width, height, kMaxSize);
    return false;
}

Texture::Texture(int width, int height, const char* kind) {
    if (!SizeAllowed(width, height, kind)) return;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{});
}

Texture::Texture(int width, int height, std::vector<Color32> pixels, std::filesystem::path sourceFile,
                 const char* kind) {
    // Returning before the sizes are set leaves width and height at 0, the mark of an empty
    // texture that the other methods test for.
    if (!SizeAllowed(width, height, kind)) return;
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Log::Error("A {0} of {1} x {2} pixels cannot be made of {3} pixels", kind, width, height, pixels.size());
        return;
    }
    m_width = width;
    m_height = height;
    m_sourceFile = std::move(sourceFile);
    m_pixels = std::move(pixels);
}

const std::vector<Color32>& Texture::Pixels32() const {
    if (!HoldsPixels()) DecodeAgain();
    return m_pixels;
}

Color32 Texture::GetPixel32(int x, int y) const {
    // An empty texture has to leave here, since the clamps below would get an upper bound of -1
    // and there is no pixel to index.
    if (m_width == 0) return {};
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return Pixels32()[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

std::vector<Color32>& Texture::MutablePixels() {
    if (!m_sourceFile.empty()) {
        // The pixels must be back in memory before the path is cleared, because decoding needs it.
        // With the path empty, DropPixels leaves this texture alone, so changes cannot be lost to
        // a fresh decode.
        Pixels32();
        m_sourceFile.clear();
        m_opaque.clear();
    }
    return m_pixels;
}

bool Texture::SeeThrough(RectInt rect) const {
    // A rectangle wholly outside the texture leaves the loops nothing to visit, and the answer is
    // false.
    const int x0 = std::max(rect.x, 0);
    const int y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.width, m_width);
    const int y1 = std::min(rect.y + rect.height, m_height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x);
            const bool opaque = HoldsPixels() ? m_pixels[at].a == 255
                                              : (m_opaque[static_cast<size_t>(y) * m_opaqueStride + x / 64] >> (x % 64)) & 1;
            if (!opaque) return true;
        }
    return false;
}

void Texture::DropPixels() const {
    if (m_sourceFile.empty() || !HoldsPixels()) return;
    // Rounded up so that each row starts on a new word: a width of 100 takes 2 words, and pixel x
    // = 70 is bit 6 of the second.
    m_opaqueStride = (static_cast<size_t>(m_width) + 63) / 64;
    m_opaque.assign(m_opaqueStride * static_cast<size_t>(m_height), 0);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)].a == 255)
                m_opaque[static_cast<size_t>(y) * m_opaqueStride + static_cast<size_t>(x) / 64] |= uint64_t{1} << (x % 64);
    // Assigning a new vector gives up the storage, which clear() would keep as capacity. The
    // bitmap has to be complete by now, as it is built from these pixels.
    m_pixels = std::vector<Color32>();
    ReturnFreedMemory();
}

void Texture::DecodeAgain() const {
    std::string error;
    std::optional<ImagePixels> image = ReadImagePixels(m_sourceFile, error);
    // Pixels are indexed by the stored width, so a file whose size has changed counts as a
    // failure.
    if (image && (image->width != m_width || image->height != m_height))
        error = fmt::format("{0} is {1} x {2} now, no longer {3} x {4}", m_sourceFile.string(), image->width,
                            image->height, m_width, m_height);
    if (!error.empty()) {
        Log::Error("A picture whose pixels were let go cannot be decoded again ({0}); it draws see-through", error);
        m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), Color32{});
    } else {
        m_pixels = std::move(image->pixels);
    }
    m_opaque = std::vector<uint64_t>();
}

}  // namespace engine
