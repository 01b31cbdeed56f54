/*
 * Builds a glyph atlas from a baked page and its JSON layout, then answers glyph and kerning
 * lookups from two hash maps. Load checks the shared metrics before reading them, then each glyph,
 * and gives up at the first fault with a message. Kerning is optional, and its malformed pairs are
 * skipped.
 */
#include "engine/ui/glyph_atlas.h"

#include "engine/render/baked_page.h"
#include "engine/render/texture2d.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace engine {

namespace {

using Json = nlohmann::json;

// The first character fills the upper 32 bits, so order matters: 0x41 then 0x56 gives
// 0x4100000056, the reverse 0x5600000041.
uint64_t PairKey(char32_t first, char32_t second) { return (static_cast<uint64_t>(first) << 32) | second; }

// A number a float holds: a larger one would turn into infinity and the text vanish.
bool IsFloat(const Json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// A missing member counts as not a float, so callers need no separate test for presence.
bool IsFloat(const Json& layout, const char* member) {
    const auto found = layout.find(member);
    return found != layout.end() && IsFloat(*found);
}

}  // namespace

std::optional<GlyphAtlas> GlyphAtlas::Load(const std::filesystem::path& layoutPath, std::string& error) {
    std::optional<BakedPage> page = LoadBakedPage(layoutPath, error);
    if (!page) return std::nullopt;
    const Json& layout = page->layout;
    // Sets the caller's error, prefixed with the layout path, and yields the empty result, so a
    // check can report and leave in one return.
    const auto fault = [&](const std::string& what) {
        error = fmt::format("{0}: {1}", layoutPath.string(), what);
        return std::nullopt;
    };
    // These checks must precede the reads below, since get throws on a value of the wrong type.
    for (const char* member : {"pixelSize", "spread", "ascender", "descender", "lineHeight"})
        if (!IsFloat(layout, member)) return fault(fmt::format("\"{0}\" must be a number in float range", member));
    if (!layout.contains("distanceField") || !layout["distanceField"].is_boolean())
        return fault("\"distanceField\" must be true or false");
    if (!layout.contains("glyphs") || !layout["glyphs"].is_array()) return fault("\"glyphs\" must be an array");

    GlyphAtlas atlas;
    atlas.m_page = page->texture;
    atlas.m_pixelSize = layout["pixelSize"].get<float>();
    if (!(atlas.m_pixelSize > 0.0f)) return fault("\"pixelSize\" must be above 0");
    atlas.m_distanceField = layout["distanceField"].get<bool>();
    atlas.m_spread = layout["spread"].get<float>();
    atlas.m_ascender = layout["ascender"].get<float>();
    atlas.m_descender = layout["descender"].get<float>();
    atlas.m_lineHeight = layout["lineHeight"].get<float>();
    // [code, x, y, width, height, left, top, advance]
    for (const Json& entry : layout["glyphs"]) {
        // The array and size tests come first because the indexing after them relies on eight
        // elements being there.
        const bool wellFormed = entry.is_array() && entry.size() == 8 && entry[0].is_number_unsigned() &&
                                IsFloat(entry[5]) && IsFloat(entry[6]) && IsFloat(entry[7]);
        // PageRect sees only the four rectangle entries, and a malformed glyph skips it; either
        // failure leaves rect empty and rejects the whole atlas.
        const std::optional<RectInt> rect =
            wellFormed ? PageRect(Json::array({entry[1], entry[2], entry[3], entry[4]}), *atlas.m_page) : std::nullopt;
        if (!rect) return fault(fmt::format("the glyph {0} is not a code point with a rectangle inside the page and "
                                            "its metrics",
                                            entry.dump()));
        // If a code is listed twice, the later entry replaces the earlier one.
        atlas.m_glyphs[static_cast<char32_t>(entry[0].get<uint32_t>())] =
            Glyph{*rect, {entry[5].get<float>(), entry[6].get<float>()}, entry[7].get<float>()};
    }
    if (const auto kerning = layout.find("kerning"); kerning != layout.end() && kerning->is_array())
        for (const Json& pair : *kerning)
            if (pair.is_array() && pair.size() == 3 && pair[0].is_number_unsigned() && pair[1].is_number_unsigned() &&
                IsFloat(pair[2]))
                atlas.m_kerning[PairKey(pair[0].get<char32_t>(), pair[1].get<char32_t>())] = pair[2].get<float>();
    return atlas;
}

// The pointer leads into this atlas's own map, so it must not be kept beyond the atlas.
const Glyph* GlyphAtlas::Find(char32_t code) const {
    const auto found = m_glyphs.find(code);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

float GlyphAtlas::Kerning(char32_t first, char32_t second) const {
    // Without kerning pairs this saves a hash lookup for each pair of characters; an unlisted pair
    // also gives 0, which leaves the pen's advance unchanged.
    if (m_kerning.empty()) return 0.0f;
    const auto found = m_kerning.find(PairKey(first, second));
    return found == m_kerning.end() ? 0.0f : found->second;
}

}  // namespace engine
