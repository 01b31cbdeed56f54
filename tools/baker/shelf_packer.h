#pragma once
// Shelf packing: places rectangles in rows on the smallest power-of-two page that holds them,
// tallest first, with a gap around each so that filtering never bleeds between neighbours.

#include <glm/glm.hpp>

#include <vector>

struct PackedPage {
    glm::ivec2 size{0, 0};
    std::vector<glm::ivec2> positions;  // top-left corners, in the order of the sizes given
};

// A zero page size when they do not fit on an 8192 x 8192 page.
PackedPage PackShelves(const std::vector<glm::ivec2>& sizes, int gap);
