#pragma once
// Shelf packing: places rectangles in rows, tallest first, with a gap around each so that
// filtering never bleeds between neighbours, on the page of least area that holds them (the
// squarer of two alike). Each side is a multiple of 16, so that the first four smaller levels of
// the page halve it exactly.

#include <glm/glm.hpp>

#include <vector>

struct PackedPage {
    glm::ivec2 size{0, 0};
    std::vector<glm::ivec2> positions;  // top-left corners, in the order of the sizes given
};

// The gap the bakers leave around each picture.
constexpr int kShelfGap = 2;

// A zero page size when they do not fit on a page of 4096 x 4096, which every phone draws.
PackedPage PackShelves(const std::vector<glm::ivec2>& sizes, int gap);
