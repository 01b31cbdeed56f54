/*
 * Bakes the sprites of a JSON manifest into one page image and a layout of their rectangles.
 * BakeSpritePage opens the font, reads the manifest and has each emoji drawn and fitted to its
 * sprite's size by FitInto. Only when all are ready does it pack them, since the page size depends
 * on the whole set, then copy them in and hand page and layout to WriteBaked. Bad input ends the
 * run before that last step, while a sprite that can't be drawn is skipped with a warning.
 */
#include "tools/baker/sprite_page_baker.h"

#include "tools/baker/baked_output.h"
#include "tools/baker/glyph_pictures.h"
#include "tools/baker/shelf_packer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace {

// The emoji font's strike is drawn at its own size: only the pixel size of outline fonts matters.
constexpr int kAnyPixelSize = 64;

struct BakedSprite {
    std::string name;
    RgbaImage image;
};

// The picture scaled to fit the box with its aspect kept, centred on a clear background.
RgbaImage FitInto(const RgbaImage& picture, int width, int height) {
    // The smaller ratio makes both sides fit: 128x64 into 32x32 scales by 0.25 to 32x16, placed at
    // (0, 8).
    const float scale = std::min(static_cast<float>(width) / static_cast<float>(picture.width),
                                 static_cast<float>(height) / static_cast<float>(picture.height));
    // The clamp keeps a very thin picture at least one pixel wide and keeps rounding from passing
    // the box, which Blit needs.
    const int fittedWidth = std::clamp(static_cast<int>(std::lround(static_cast<float>(picture.width) * scale)), 1, width);
    const int fittedHeight = std::clamp(static_cast<int>(std::lround(static_cast<float>(picture.height) * scale)), 1, height);
    RgbaImage box(width, height);
    box.Blit(Resize(picture, fittedWidth, fittedHeight), (width - fittedWidth) / 2, (height - fittedHeight) / 2);
    // Comes after Resize, which filters premultiplied pixels; the clear border is left as it is.
    Unpremultiply(box);
    return box;
}

}  // namespace

int BakeSpritePage(const std::filesystem::path& emojiFont, const std::filesystem::path& manifest,
                   const std::filesystem::path& outputPrefix) {
    std::string error;
    const auto font = FontFace::Open(emojiFont, kAnyPixelSize, error);
    if (!font) return Failed(error);
    std::ifstream file(manifest);
    // With exceptions off, a parse failure gives a discarded value, which is no object, so the
    // check below also catches a missing file.
    const nlohmann::json root = nlohmann::json::parse(file, nullptr, false);
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_array())
        return Failed(fmt::format("{0} is not an atlas manifest", manifest.string()));

    std::vector<BakedSprite> sprites;
    for (const nlohmann::json& entry : root["sprites"]) {
        const std::string name = entry.value("name", "");
        const std::string emoji = entry.value("emoji", "");
        const int width = entry.value("width", 0);
        const int height = entry.value("height", 0);
        if (name.empty() || width <= 0 || height <= 0)
            return Failed(fmt::format("{0}: a sprite needs a name, a width and a height", manifest.string()));
        if (emoji.empty()) {
            Warn(fmt::format("{0}: sprite {1} has no emoji and stays a plain colour", manifest.string(), name));
            continue;
        }
        const auto picture = RenderColorText(*font, emoji, error);
        if (!picture) {
            Warn(fmt::format("{0}: sprite {1}: {2}; it stays a plain colour", manifest.string(), name, error));
            continue;
        }
        sprites.push_back({name, FitInto(picture->image, width, height)});
    }

    // Built in the order of `sprites`, so positions[i] belongs to sprites[i] in the loop below.
    std::vector<glm::ivec2> sizes;
    for (const BakedSprite& sprite : sprites) sizes.emplace_back(sprite.image.width, sprite.image.height);
    const PackedPage packed = PackShelves(sizes, kShelfGap);
    if (packed.size.x == 0) return Failed(fmt::format("{0}: the sprites do not fit on one page", manifest.string()));

    RgbaImage page(packed.size.x, packed.size.y);
    nlohmann::ordered_json layout;
    layout["page"] = outputPrefix.filename().string() + ".png";
    layout["width"] = page.width;
    layout["height"] = page.height;
    layout["sprites"] = nlohmann::ordered_json::object();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const glm::ivec2 at = packed.positions[i];
        const RgbaImage& image = sprites[i].image;
        page.Blit(image, at.x, at.y);
        // Positions count from the top and the layout from the bottom, so y is flipped: on a page
        // 48 high, a sprite 20 high at y 2 is written as 48 - 2 - 20 = 26.
        layout["sprites"][sprites[i].name] = {at.x, page.height - at.y - image.height, image.width, image.height};
    }
    return WriteBaked(page, layout, outputPrefix);
}
