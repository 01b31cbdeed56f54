/*
 * Turns a set of characters into one page of glyph pictures and a JSON layout that places them.
 * The font decides the kind: a scalable one gives distance fields and kerning, another its colour
 * pictures without kerning. Characters are filtered and rendered first, then packed by size, then
 * copied to the page. The glyph list and the packed positions share their indexes, so neither may
 * be reordered between packing and copying.
 */
#include "tools/baker/glyph_atlas_baker.h"

#include "tools/baker/baked_output.h"
#include "tools/baker/glyph_pictures.h"
#include "tools/baker/shelf_packer.h"
#include "engine/core/utf8.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>

namespace {

struct BakedGlyph {
    char32_t code;
    GlyphPicture picture;
};

float Rounded(float value) { return std::round(value * 100.0f) / 100.0f; }

// What shaping the pair moves the second glyph by beyond the first's own advance: GPOS or
// kern pairs alike. Pairs that shape into a ligature have none.
nlohmann::ordered_json KerningPairs(const FontFace& font, const std::vector<BakedGlyph>& glyphs) {
    nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
    // One buffer serves all the pairs and is cleared before each, since shaping replaces the text
    // in it with glyphs.
    hb_buffer_t* buffer = hb_buffer_create();
    for (const BakedGlyph& first : glyphs) {
        if (first.code > 0x7E) continue;  // pairs among the printable ASCII characters keep this cheap
        for (const BakedGlyph& second : glyphs) {
            if (second.code > 0x7E) continue;
            const uint32_t text[2] = {first.code, second.code};
            hb_buffer_clear_contents(buffer);
            hb_buffer_add_utf32(buffer, text, 2, 0, 2);
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(font.Shaper(), buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
            if (count != 2) continue;
            // HarfBuzz positions are taken as 64ths of a pixel. An x_advance of 1184 is 18.5
            // pixels; against an advance of 20 the pair is drawn 1.5 closer. Amounts under a
            // quarter pixel are dropped.
            const float amount = static_cast<float>(positions[0].x_advance) / 64.0f - first.picture.advance;
            if (std::fabs(amount) >= 0.25f) pairs.push_back({first.code, second.code, Rounded(amount)});
        }
    }
    hb_buffer_destroy(buffer);
    return pairs;
}

}  // namespace

int BakeGlyphAtlas(const GlyphAtlasRequest& request) {
    std::string error;
    const auto font = FontFace::Open(request.font, request.pixelSize, error);
    if (!font) return Failed(error);
    std::vector<std::unique_ptr<FontFace>> except;
    for (const auto& path : request.except) {
        except.push_back(FontFace::Open(path, request.pixelSize, error));
        if (!except.back()) return Failed(error);
    }
    const bool distanceField = FT_IS_SCALABLE(font->Face());

    std::vector<BakedGlyph> glyphs;
    // The set runs in ascending order, so the glyphs in the layout are sorted by code.
    for (char32_t code : request.characters) {
        if (!font->HasCharacter(code)) continue;
        bool elsewhere = false;
        for (const auto& other : except) elsewhere = elsewhere || other->HasCharacter(code);
        if (elsewhere) continue;
        auto picture = distanceField ? RenderDistanceGlyph(*font, code, request.spread, error)
                                     : RenderColorText(*font, engine::utf8::Encode(code), error);
        if (!picture) {
            // One character that cannot be drawn is left out with a warning, and the rest are
            // still baked.
            Warn(fmt::format("{0}: {1}", request.font.string(), error));
            continue;
        }
        // Colour pictures come premultiplied, while PNG stores straight alpha.
        if (!distanceField) Unpremultiply(picture->image);
        glyphs.push_back({code, std::move(*picture)});
    }

    std::vector<glm::ivec2> sizes;
    for (const BakedGlyph& glyph : glyphs) sizes.emplace_back(glyph.picture.image.width, glyph.picture.image.height);
    const PackedPage packed = PackShelves(sizes, kShelfGap);
    if (packed.size.x == 0) return Failed(fmt::format("{0}: the glyphs do not fit on one page", request.font.string()));

    RgbaImage page(packed.size.x, packed.size.y);
    nlohmann::ordered_json layout;
    layout["page"] = request.outputPrefix.filename().string() + ".png";
    layout["width"] = page.width;
    layout["height"] = page.height;
    layout["pixelSize"] = font->PixelSize();
    layout["distanceField"] = distanceField;
    layout["spread"] = distanceField ? request.spread : 0;
    layout["ascender"] = Rounded(font->Ascender());
    layout["descender"] = Rounded(font->Descender());
    layout["lineHeight"] = Rounded(font->LineHeight());
    // The reference is good only until another key is added to layout, because ordered_json keeps
    // its members in a vector. The kerning therefore comes after its last use.
    nlohmann::ordered_json& entries = layout["glyphs"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphPicture& picture = glyphs[i].picture;
        const glm::ivec2 at = packed.positions[i];
        page.Blit(picture.image, at.x, at.y);
        // Packing counts from the top, the layout from the bottom: on a page 256 high, a picture
        // 40 high placed at 2 gets y 256 - 2 - 40 = 214.
        entries.push_back({static_cast<uint32_t>(glyphs[i].code), at.x, page.height - at.y - picture.image.height,
                           picture.image.width, picture.image.height, picture.left, picture.top,
                           Rounded(picture.advance)});
    }
    layout["kerning"] = distanceField ? KerningPairs(*font, glyphs) : nlohmann::ordered_json::array();
    return WriteBaked(page, layout, request.outputPrefix);
}
