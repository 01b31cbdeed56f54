/*
 * Paints a white 64 x 64 disc that touches the texture's edges and stores its coverage in alpha.
 */
#include "engine/ui/rounded_corners.h"

#include "engine/render/texture2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int kSide = 64;

}  // namespace

std::shared_ptr<const Texture2D> MakeRoundedCornerTexture() {
    auto texture = std::make_shared<Texture2D>(kSide, kSide, TextureFormat::RGBA32);
    std::vector<Color32> pixels(static_cast<size_t>(kSide) * kSide);
    const float radius = kSide * 0.5f;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Half a texel is added to measure from texel centres; the middle four lie about 0.71
            // from the disc's centre.
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
            // Coverage falls from 1 to 0 across one texel around the rim: a distance of 31.75
            // gives 0.75, stored as alpha 191.
            const float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            pixels[static_cast<size_t>(y) * kSide + static_cast<size_t>(x)] = {
                255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255.0f))};
        }
    texture->SetPixels32(std::move(pixels));
    return texture;
}

}  // namespace engine
