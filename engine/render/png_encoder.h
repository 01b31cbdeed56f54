#pragma once
// PNG encoding of RGBA8 pixels (stb_image_write, on every platform).

#include "engine/render/texture.h"

#include <cstdint>
#include <vector>

namespace engine {

// Pixels row by row from the bottom row up (the texture's order); the PNG's first row is the
// top row. Without alpha the file is RGB. An empty result (with an error line) on failure.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& pixels, bool withAlpha);

}  // namespace engine
