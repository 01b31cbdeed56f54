/*
 * Computes small sprites pixel by pixel instead of loading them. Paint fills a texture by asking a
 * painter function for the colour of each pixel, and the shape helpers turn distances from an edge
 * into soft coverage. Results live in function statics, so each picture is painted on first
 * request and the returned references stay valid for later callers.
 */
#include "game/scenes/baked_sprites.h"

#include "engine/render/texture2d.h"
#include "engine/ui/sprite.h"
#include "game/scenes/palette.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace baked_sprites {

namespace {

using Painter = std::function<glm::vec4(int x, int y)>;

// The page is exactly the picture's size, so pageRect covers all of it. The painter runs once per
// pixel, and Apply comes after the last write.
engine::Sprite Paint(std::string name, int width, int height, const Painter& painter) {
    auto page = std::make_shared<engine::Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) page->SetPixel(x, y, painter(x, y));
    page->Apply();
    return {.name = std::move(name),
            .width = width,
            .height = height,
            .atlas = "Baked",
            .emoji = {},
            .page = std::move(page),
            .pageRect = {0, 0, width, height}};
}

// The sprite painted for `key`, painted on first use.
const engine::Sprite& Remembered(std::map<int, engine::Sprite>& painted, int key,
                                 const std::function<engine::Sprite()>& paint) {
    // A std::map does not move its entries on insertion, so references handed out earlier survive
    // later additions.
    auto found = painted.find(key);
    if (found == painted.end()) found = painted.emplace(key, paint()).first;
    return found->second;
}

constexpr int kCheckerCell = 16;
constexpr glm::vec4 kCheckerDark = palette::Rgb(0x222222);

// Distance from p to the segment from a to b.
float ToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    // Clamping t makes the ends round: a point before a or past b is measured to that end. The two
    // points must differ, or the division is by zero.
    const glm::vec2 along = b - a;
    const float t = std::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::length(p - (a + t * along));
}

// Coverage of a soft-edged shape `outside` pixels outside its edge (negative inside).
float Cover(float outside) { return std::clamp(0.5f - outside, 0.0f, 1.0f); }

}  // namespace

const engine::Sprite& RoundedCard() {
    constexpr int kSize = 128;
    constexpr float kRadius = 28.0f;
    static const engine::Sprite card = Paint("RoundedCard", kSize, kSize, [](int x, int y) {
        // Distance outside the rounded rectangle, one pixel of soft edge.
        const auto inner = [](int at) {
            // How far the pixel's centre lies beyond the straight part, which runs from 28 to 100.
            // Pixel 0 gives 27.5. At mid-edge the other axis gives 0, so outside is -0.5 and alpha
            // 1; in the corner hypot(27.5, 27.5) - 28 is about 10.9 and alpha 0.
            const float centre = static_cast<float>(at) + 0.5f;
            return std::max({kRadius - centre, centre - (kSize - kRadius), 0.0f});
        };
        const float outside = std::hypot(inner(x), inner(y)) - kRadius;
        return glm::vec4(1.0f, 1.0f, 1.0f, std::clamp(0.5f - outside, 0.0f, 1.0f));
    });
    return card;
}

const engine::Sprite& Checker(int columns) {
    static std::map<int, engine::Sprite> byColumns;
    return Remembered(byColumns, columns, [columns] {
        return Paint("Checker", columns * kCheckerCell, 2 * kCheckerCell, [](int x, int y) {
            // Pixel (20, 5) is in cell 1 + 0, odd and dark; (20, 20) is in cell 1 + 1, even and
            // white.
            const bool dark = (x / kCheckerCell + y / kCheckerCell) % 2 == 1;
            return dark ? kCheckerDark : palette::kWhite;
        });
    });
}

const engine::Sprite& PickupMark(bool right) {
    constexpr int kSize = 64;
    constexpr float kHalf = kSize / 2.0f;
    constexpr float kStroke = 5.5f;  // half the stroke's width, pixels
    const auto paint = [](bool tick) {
        return Paint(tick ? "TickMark" : "CrossMark", kSize, kSize, [tick](int x, int y) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The radius is 31 of 32, which leaves room for the soft rim inside the picture.
            const float disc = Cover(glm::length(p - glm::vec2(kHalf)) - (kHalf - 1.0f));
            // In pixels from the bottom left.
            const float stroke = tick ? std::min(ToSegment(p, {17, 33}, {28, 21}), ToSegment(p, {28, 21}, {48, 44}))
                                      : std::min(ToSegment(p, {20, 20}, {44, 44}), ToSegment(p, {20, 44}, {44, 20}));
            const glm::vec4 ink = tick ? palette::kWin : palette::kTomato;
            // The ink covers everything within 5.5 pixels of the nearer segment, a stroke 11 wide
            // with round ends. Only the colour is mixed; the alpha comes from the disc alone.
            const glm::vec4 colour = glm::mix(palette::kWhite, ink, Cover(stroke - kStroke));
            return glm::vec4(glm::vec3(colour), disc);
        });
    };
    static const engine::Sprite tick = paint(true);
    static const engine::Sprite cross = paint(false);
    return right ? tick : cross;
}

}  // namespace baked_sprites
