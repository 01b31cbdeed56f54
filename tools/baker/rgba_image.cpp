/*
 * Pixel operations on RgbaImage and its two PNG writers. Resize works on premultiplied colour and
 * the PNG files hold straight alpha, so Unpremultiply belongs after scaling and before writing.
 * WritePng stores four bytes a pixel through stb, while WritePalettedPng goes through ToPalette
 * and libpng.
 */
#include "tools/baker/rgba_image.h"

#include "tools/baker/palette.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

// Copies row by row because the two images have different widths; it replaces pixels without
// blending and checks no bounds.
void RgbaImage::Blit(const RgbaImage& source, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        std::memcpy(At(x, y + row), source.At(0, row), static_cast<size_t>(source.width) * 4);
}

void Unpremultiply(RgbaImage& image) {
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const int alpha = image.pixels[i + 3];
        if (alpha == 0) continue;
        // Rounds to nearest, so 64 at alpha 128 becomes (16320 + 64) / 128 = 128; the cap catches
        // colour above its alpha. A second run would brighten the pixels again.
        for (size_t c = 0; c < 3; ++c)
            image.pixels[i + c] = static_cast<uint8_t>(std::min(255, (image.pixels[i + c] * 255 + alpha / 2) / alpha));
    }
}

RgbaImage Resize(const RgbaImage& image, int width, int height) {
    RgbaImage scaled(width, height);
    stbir_resize_uint8_generic(image.pixels.data(), image.width, image.height, 0, scaled.pixels.data(), width, height, 0,
                               4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_ZERO, STBIR_FILTER_DEFAULT,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return scaled;
}

bool WritePng(const RgbaImage& image, const std::filesystem::path& path) {
    std::error_code error;
    // The error is dropped on purpose of the result below: without a folder the write itself fails
    // and gives false.
    std::filesystem::create_directories(path.parent_path(), error);
    return stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) != 0;
}

bool WritePalettedPng(const RgbaImage& image, const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const PalettedImage paletted = ToPalette(image);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA_COLORMAP;
    png.colormap_entries = static_cast<png_uint_32>(paletted.palette.size());
    // The row stride is the width because each pixel is one index byte; the 0 before the indices
    // says they need no conversion to 8 bits.
    const bool written = png_image_write_to_file(&png, path.string().c_str(), 0, paletted.indices.data(), image.width,
                                                 paletted.palette.data()) != 0;
    png_image_free(&png);
    return written;
}
