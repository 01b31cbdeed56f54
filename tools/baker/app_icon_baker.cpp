#include "tools/baker/app_icon_baker.h"

#include "tools/baker/baked_output.h"
#include "tools/baker/glyph_pictures.h"

#include <algorithm>
#include <cmath>

namespace {

// The boot logo's colours: the sky's horizon behind, a white card.
constexpr uint8_t kBackdrop[3] = {0xFF, 0xF4, 0xE0};
constexpr float kCardSide = 0.6f;     // of the icon: its rounded corners stay inside the 80% circle
constexpr float kCornerRadius = 0.14f;  // of the card's side, as the logo's card
constexpr float kEmojiSide = 0.4f;    // of the icon
constexpr int kSamples = 4;           // per pixel and axis, for smooth card edges

// How much of the pixel at (x, y) the rounded card covers, 0 to 1.
float CardCoverage(int x, int y, float size) {
    const float half = size * kCardSide * 0.5f;
    const float radius = size * kCardSide * kCornerRadius;
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
            const float px = std::abs(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples - size * 0.5f);
            const float py = std::abs(static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples - size * 0.5f);
            const float dx = std::max(px - (half - radius), 0.0f);
            const float dy = std::max(py - (half - radius), 0.0f);
            if (px <= half && py <= half && dx * dx + dy * dy <= radius * radius) ++inside;
        }
    return static_cast<float>(inside) / (kSamples * kSamples);
}

}  // namespace

int BakeAppIcon(const std::filesystem::path& emojiFont, const std::string& emoji, int size,
                const std::filesystem::path& output) {
    if (size < 16) return Failed("an icon is 16 pixels or more");
    std::string error;
    const auto font = FontFace::Open(emojiFont, 64, error);
    if (!font) return Failed(error);
    const auto mark = RenderColorText(*font, emoji, error);
    if (!mark) return Failed(error);

    RgbaImage icon(size, size);
    const float side = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float card = CardCoverage(x, y, side);
            uint8_t* pixel = icon.At(x, y);
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<uint8_t>(std::lround(kBackdrop[c] + (255.0f - kBackdrop[c]) * card));
            pixel[3] = 255;
        }
    // The mark, premultiplied, over the card.
    const float scale = side * kEmojiSide / static_cast<float>(std::max(mark->image.width, mark->image.height));
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(mark->image.width) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(mark->image.height) * scale)));
    const RgbaImage scaled = Resize(mark->image, width, height);
    const int left = (size - width) / 2;
    const int top = (size - height) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* source = scaled.At(x, y);
            uint8_t* pixel = icon.At(left + x, top + y);
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(source[c] + pixel[c] * (255 - source[3]) / 255);
        }
    return WritePng(icon, output) ? 0 : Failed("cannot write " + output.string());
}
