/*
 * Packs bottom-up pixels into tight top-down rows, lets stb compress them in memory and returns
 * the bytes as a vector. Bad dimensions and encoder failures both log an error and give an empty
 * result.
 */
#include "engine/render/png_encoder.h"

#include "engine/core/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& pixels, bool withAlpha) {
    // The copy below indexes without checks, so the pixel count must match exactly; multiplying as
    // size_t keeps large dimensions from overflowing an int.
    if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Log::Error("Cannot encode an empty texture as PNG");
        return {};
    }
    // The PNG starts with the top row: copy the rows top-down, dropping alpha when the file has none.
    const int channels = withAlpha ? 4 : 3;
    // Rows have no padding: 5 pixels without alpha take 15 bytes, and this is also the stride
    // given to the encoder.
    const size_t rowSize = static_cast<size_t>(width) * static_cast<size_t>(channels);
    std::vector<uint8_t> rows(rowSize * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const Color32* source = pixels.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width);
        uint8_t* out = rows.data() + static_cast<size_t>(y) * rowSize;
        for (int x = 0; x < width; ++x, out += channels) {
            out[0] = source[x].r;
            out[1] = source[x].g;
            out[2] = source[x].b;
            if (withAlpha) out[3] = source[x].a;
        }
    }
    int size = 0;
    // stb allocates the result with malloc, so it is released with free, even if copying it into
    // the vector throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> encoded(
        stbi_write_png_to_mem(rows.data(), static_cast<int>(rowSize), width, height, channels, &size), &std::free);
    if (!encoded) {
        Log::Error("PNG encoding failed for a {0}x{1} texture", width, height);
        return {};
    }
    return {encoded.get(), encoded.get() + size};
}

}  // namespace engine
