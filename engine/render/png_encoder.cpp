#include "engine/render/png_encoder.h"

#include "engine/core/log.h"

#include <png.h>

#include <cstring>

namespace engine {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& pixels, bool withAlpha) {
    if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Log::Error("Cannot encode an empty texture as PNG");
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

    // The source rows are RGBA; drop alpha first when the file has none.
    std::vector<uint8_t> rows(static_cast<size_t>(PNG_IMAGE_SIZE(image)));
    const size_t channels = withAlpha ? 4 : 3;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Color32 p = pixels[i];
        uint8_t* out = rows.data() + i * channels;
        out[0] = p.r;
        out[1] = p.g;
        out[2] = p.b;
        if (withAlpha) out[3] = p.a;
    }
    // A negative stride walks the rows bottom-up, so the PNG starts with the top row.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));

    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rows.data(), stride, nullptr)) {
        Log::Error("PNG encoding failed: {0}", image.message);
        return {};
    }
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rows.data(), stride, nullptr)) {
        Log::Error("PNG encoding failed: {0}", image.message);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
