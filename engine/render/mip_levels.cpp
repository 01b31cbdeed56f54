/*
 * Halves a picture in whole-number arithmetic. Feeding each result back with the size NextMipSize
 * gave for it walks down the levels until that size comes back as 0 x 0.
 */
#include "engine/render/mip_levels.h"

#include <algorithm>

namespace engine {

MipSize NextMipSize(MipSize size) {
    // Without this test the clamp below would answer 1 x 1 forever.
    if (size.width <= 1 && size.height <= 1) return {};
    return {std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
}

// `next` must not own the memory behind `pixels`, as the resize comes before the reads.
void HalvePicture(std::span<const Color32> pixels, MipSize size, std::vector<Color32>& next) {
    const MipSize half = NextMipSize(size);
    next.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height));
    if (half.width == 0) return;
    // A side of one pixel stays one pixel: both taps on it fall on the same row or column.
    const int stepX = size.width > 1 ? 1 : 0;
    const int stepY = size.height > 1 ? 1 : 0;
    const auto at = [&](int x, int y) -> const Color32& {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)];
    };
    // The 2 rounds to the nearest: 0, 0, 1, 1 gives 4 / 4 = 1, not 0.
    const auto average = [](int a, int b, int c, int d) { return static_cast<uint8_t>((a + b + c + d + 2) / 4); };
    Color32* out = next.data();
    for (int y = 0; y < half.height; ++y) {
        const int y0 = y * (stepY + 1);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = x * (stepX + 1);
            const Color32& p = at(x0, y0);
            const Color32& q = at(x0 + stepX, y0);
            const Color32& r = at(x0, y0 + stepY);
            const Color32& s = at(x0 + stepX, y0 + stepY);
            *out++ = {average(p.r, q.r, r.r, s.r), average(p.g, q.g, r.g, s.g), average(p.b, q.b, r.b, s.b),
                      average(p.a, q.a, r.a, s.a)};
        }
    }
}

}  // namespace engine
