/*
 * Checks how a picture is shrunk into mip levels: first the chain of sizes, then the pixel values
 * of one halving. Small pictures are written as lists of red values, and the results are read back
 * as reds.
 */
#include "engine/render/mip_levels.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A picture whose red channel holds the given values, row by row; the other channels follow it.
std::vector<Color32> Picture(const std::vector<int>& reds) {
    std::vector<Color32> pixels;
    // Green runs opposite to red, so a channel mixed up with another would show in the averages.
    for (const int red : reds) pixels.push_back({static_cast<uint8_t>(red), static_cast<uint8_t>(255 - red), 0, 255});
    return pixels;
}

std::vector<int> Reds(const std::vector<Color32>& pixels) {
    std::vector<int> reds;
    for (const Color32& pixel : pixels) reds.push_back(pixel.r);
    return reds;
}

TEST(MipLevelsTest, EachLevelHalvesTheSidesDownToOnePixel) {
    const struct {
        MipSize size;
        std::vector<std::pair<int, int>> chain;
    } cases[] = {
        {{8, 2}, {{4, 1}, {2, 1}, {1, 1}}},
        {{5, 3}, {{2, 1}, {1, 1}}},
        {{1, 4}, {{1, 2}, {1, 1}}},
        {{1, 1}, {}},
    };
    for (const auto& [size, chain] : cases) {
        std::vector<std::pair<int, int>> made;
        // A side halves rounding down but stays at least 1, so 5 x 3 gives 2 x 1, then 1 x 1.
        // After 1 x 1 the next width is 0, which ends the loop.
        for (MipSize next = NextMipSize(size); next.width > 0; next = NextMipSize(next))
            made.emplace_back(next.width, next.height);
        EXPECT_EQ(made, chain) << size.width << " x " << size.height;
    }
}

TEST(MipLevelsTest, APixelIsTheRoundedAverageOfTheBlockItCovers) {
    const struct {
        const char* what;
        MipSize size;
        std::vector<int> reds;
        std::vector<int> half;
    } cases[] = {
        {"2 x 2 blocks of a 4 x 2 picture", {4, 2}, {0, 255, 10, 20, 255, 0, 30, 41}, {128, 25}},
        {"the odd side's last column and row are left out", {3, 3}, {4, 8, 200, 12, 16, 200, 200, 200, 200}, {10}},
        {"a one pixel wide picture averages its rows in pairs", {1, 4}, {0, 100, 50, 51}, {50, 51}},
        {"a one pixel tall picture its columns", {4, 1}, {9, 10, 255, 254}, {10, 255}},
    };
    for (const auto& [what, size, reds, half] : cases) {
        std::vector<Color32> next;
        HalvePicture(Picture(reds), size, next);
        EXPECT_EQ(Reds(next), half) << what;
        // Every channel is averaged on its own: green is 255 - red before and after (rounded).
        for (size_t i = 0; i < next.size() && i < half.size(); ++i) {
            // Halves round up in both channels: red 127.5 gives 128 and green 127.5 also gives
            // 128, where 255 - 128 is 127. Hence the tolerance of 1.
            EXPECT_NEAR(next[i].g, 255 - half[i], 1) << what;
            EXPECT_EQ(next[i].a, 255) << what;
        }
    }
}

}  // namespace
