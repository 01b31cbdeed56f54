#pragma once
// RgbaImage: 8-bit RGBA pixels, top row first, as PNG files store them.

#include <cstdint>
#include <filesystem>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]; }
    const uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }

    // Copies `source` with its top-left corner at (x, y); the source must fit.
    void Blit(const RgbaImage& source, int x, int y);
};

// Premultiplied colour (as colour fonts give it) to straight alpha, in place.
void Unpremultiply(RgbaImage& image);
// Scales premultiplied pixels to the size by area filtering.
RgbaImage Resize(const RgbaImage& image, int width, int height);
// Writes the image as a PNG file, creating its folder; false when that fails.
bool WritePng(const RgbaImage& image, const std::filesystem::path& path);
// Writes it as a PNG of one palette byte a pixel (see palette.h), a quarter of the pixels' bytes
// before compression; every PNG decoder reads it back as RGBA. False when that fails.
bool WritePalettedPng(const RgbaImage& image, const std::filesystem::path& path);
