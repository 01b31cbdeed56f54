#pragma once
// A page's colours as at most 256 palette entries, so it can be stored with one byte a pixel:
// exactly when it has no more colours than that (a distance-field glyph page: white with 256
// alphas), else chosen by median cut weighted by how many pixels have each colour. Clear pixels
// all share one clear entry.

#include "tools/baker/rgba_image.h"

#include <array>
#include <cstdint>
#include <vector>

struct PalettedImage {
    std::vector<std::array<uint8_t, 4>> palette;  // RGBA, straight alpha
    std::vector<uint8_t> indices;                 // one per pixel, top row first
    bool exact = false;                           // every pixel kept its colour
};

PalettedImage ToPalette(const RgbaImage& image);
