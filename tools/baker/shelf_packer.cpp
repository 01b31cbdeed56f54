/*
 * Packs rectangles by trying page widths in steps and keeping the best result. PackShelves sorts
 * indices, not the sizes, so Place can lay out the tallest first yet store each position under its
 * input index. Every trial lays out all the rectangles afresh.
 */
#include "tools/baker/shelf_packer.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kMaxPageSide = 4096;
constexpr int kSideStep = 16;

int RoundedUp(int side) { return (side + kSideStep - 1) / kSideStep * kSideStep; }

// The rows within the page's width, and the page that holds them, trimmed to a whole number of
// steps on both sides.
PackedPage Place(const std::vector<glm::ivec2>& sizes, const std::vector<size_t>& order, int width, int gap) {
    PackedPage page;
    page.positions.resize(sizes.size());
    int x = gap;
    int y = gap;
    int shelfHeight = 0;
    glm::ivec2 used{0, 0};
    for (size_t index : order) {
        const glm::ivec2 size = sizes[index];
        // The right gap counts too. PackShelves starts at the widest plus two gaps, so the first
        // rectangle of a row fits.
        if (x + size.x + gap > width) {
            x = gap;
            y += shelfHeight + gap;
            shelfHeight = 0;
        }
        page.positions[index] = {x, y};
        used = glm::max(used, glm::ivec2(x, y) + size + gap);
        x += size.x + gap;
        shelfHeight = std::max(shelfHeight, size.y);
    }
    // The page may come out narrower than the trial width: with gap 2, sizes 30x20 and 30x10 at
    // width 64 stack up to 34x36, which gives 48x48.
    page.size = {RoundedUp(used.x), RoundedUp(used.y)};
    return page;
}

long long Area(glm::ivec2 size) { return static_cast<long long>(size.x) * size.y; }

}  // namespace

PackedPage PackShelves(const std::vector<glm::ivec2>& sizes, int gap) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so equal heights keep their input order and the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].y > sizes[b].y; });
    int widest = 0;
    for (const glm::ivec2 size : sizes) widest = std::max(widest, size.x);
    // Every width the widest fits in; the least area wins, then the squarer page.
    PackedPage best;
    for (int width = RoundedUp(std::max(widest + 2 * gap, 1)); width <= kMaxPageSide; width += kSideStep) {
        PackedPage page = Place(sizes, order, width, gap);
        // Too tall at this width; a wider page may still fit.
        if (page.size.y > kMaxPageSide) continue;
        const auto longer = [](glm::ivec2 size) { return std::max(size.x, size.y); };
        if (best.size.x == 0 || Area(page.size) < Area(best.size) ||
            (Area(page.size) == Area(best.size) && longer(page.size) < longer(best.size)))
            best = std::move(page);
    }
    return best;
}
