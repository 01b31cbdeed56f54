/*
 * Finds a page size and a position for each rectangle by trying pages of growing size. PackShelves
 * sorts indices rather than the sizes themselves, and Place runs afresh over that order for each
 * page until one holds everything.
 */
#include "tools/baker/shelf_packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

constexpr int kMaxPageSide = 8192;

// Positions for every rectangle within the page width, or nothing when the height overflows.
std::optional<std::vector<glm::ivec2>> Place(const std::vector<glm::ivec2>& sizes, const std::vector<size_t>& order,
                                             glm::ivec2 page, int gap) {
    std::vector<glm::ivec2> positions(sizes.size());
    int x = gap;
    int y = gap;
    int shelfHeight = 0;
    for (size_t index : order) {
        const glm::ivec2 size = sizes[index];
        // The row is full, so a new shelf starts below the tallest rectangle of this one.
        if (x + size.x + gap > page.x) {
            x = gap;
            y += shelfHeight + gap;
            shelfHeight = 0;
        }
        // Checked again after the wrap, since a rectangle may be wider than an empty shelf.
        if (x + size.x + gap > page.x || y + size.y + gap > page.y) return std::nullopt;
        positions[index] = {x, y};
        x += size.x + gap;
        shelfHeight = std::max(shelfHeight, size.y);
    }
    return positions;
}

}  // namespace

PackedPage PackShelves(const std::vector<glm::ivec2>& sizes, int gap) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // A stable sort keeps equal heights in input order, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].y > sizes[b].y; });
    // Grows the page, wider first, until everything fits.
    for (glm::ivec2 page{64, 64}; page.y <= kMaxPageSide; page.x > page.y ? page.y *= 2 : page.x *= 2)
        if (auto positions = Place(sizes, order, page, gap)) return {page, std::move(*positions)};
    return {};
}
