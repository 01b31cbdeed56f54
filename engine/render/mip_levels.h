#pragma once
// Mip levels: the smaller copies of a picture that a texture drawn small samples from. Each
// level is half the one before on each side (rounded down, at least one pixel), each pixel
// the average of the 2 x 2 pixels it covers (the last row or column of an odd side is left
// out), down to 1 x 1. Made here rather than by the driver: a software driver builds its
// own with a shader it first has to compile, the largest part of the first frame.

#include "engine/render/texture.h"

#include <span>
#include <vector>

namespace engine {

struct MipSize {
    int width = 0;
    int height = 0;
};

// The next level's size; 1 x 1 has none (width 0).
MipSize NextMipSize(MipSize size);
// The next level of `pixels` (rows as textures keep them) into `next`, which is resized.
void HalvePicture(std::span<const Color32> pixels, MipSize size, std::vector<Color32>& next);

}  // namespace engine
