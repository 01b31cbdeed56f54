/*
 * Draws text or a single character into a picture with the metrics that place it. The colour path
 * shapes the text, copies each glyph's bitmap, then composes the copies on a canvas that just
 * encloses them; the distance path looks the character up directly and lets FreeType render its
 * outline. Both load into the face's one glyph slot, which the next load overwrites, so pixels are
 * copied out at once. Failures return nothing and set error.
 */
#include "tools/baker/glyph_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

struct PlacedGlyph {
    RgbaImage image;  // premultiplied RGBA
    int x = 0;        // top-left corner relative to the pen start and the baseline (y down)
    int y = 0;
};

RgbaImage FromBgra(const FT_Bitmap& bitmap) {
    RgbaImage image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int row = 0; row < image.height; ++row) {
        // Rows are stepped by pitch, as they may be padded beyond four bytes a pixel.
        const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
        for (int x = 0; x < image.width; ++x) {
            uint8_t* pixel = image.At(x, row);
            // FreeType stores blue first and already premultiplied, so only the channel order
            // changes.
            pixel[0] = source[x * 4 + 2];
            pixel[1] = source[x * 4 + 1];
            pixel[2] = source[x * 4 + 0];
            pixel[3] = source[x * 4 + 3];
        }
    }
    return image;
}

// Draws premultiplied `source` over `target` at (x, y).
void Over(RgbaImage& target, const RgbaImage& source, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        for (int column = 0; column < source.width; ++column) {
            const uint8_t* from = source.At(column, row);
            uint8_t* to = target.At(x + column, y + row);
            const int keep = 255 - from[3];
            // The 127 rounds to nearest: 64 at alpha 128 over 200 gives 64 + (200 * 127 + 127) /
            // 255 = 164. Premultiplied colour never exceeds its alpha, so the sum stays within
            // 255.
            for (int c = 0; c < 4; ++c) to[c] = static_cast<uint8_t>(from[c] + (to[c] * keep + 127) / 255);
        }
}

}  // namespace

std::optional<GlyphPicture> RenderColorText(const FontFace& font, std::string_view text, std::string& error) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font.Shaper(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);

    std::vector<PlacedGlyph> glyphs;
    float pen = 0.0f;
    for (unsigned i = 0; i < count; ++i) {
        FT_Face face = font.Face();
        // After shaping, codepoint holds a glyph index, and 0 is the missing glyph. One glyph
        // without a colour bitmap rejects the whole text.
        if (infos[i].codepoint == 0 || FT_Load_Glyph(face, infos[i].codepoint, FT_LOAD_COLOR) != 0 ||
            face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
            hb_buffer_destroy(buffer);
            error = fmt::format("the font has no colour picture for \"{0}\"", text);
            return std::nullopt;
        }
        const FT_GlyphSlot slot = face->glyph;
        // bitmap_top and y_offset point up while y here grows down, so both are negated.
        glyphs.push_back({FromBgra(slot->bitmap),
                          static_cast<int>(pen + static_cast<float>(positions[i].x_offset) / 64.0f) + slot->bitmap_left,
                          -slot->bitmap_top - positions[i].y_offset / 64});
        pen += static_cast<float>(positions[i].x_advance) / 64.0f;
    }
    hb_buffer_destroy(buffer);
    if (glyphs.empty()) {
        error = fmt::format("\"{0}\" shapes to no glyph", text);
        return std::nullopt;
    }

    // The bounds start inside out so that the first glyph sets all four; the empty check above
    // guarantees there is one.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const PlacedGlyph& glyph : glyphs) {
        left = std::min(left, glyph.x);
        top = std::min(top, glyph.y);
        right = std::max(right, glyph.x + glyph.image.width);
        bottom = std::max(bottom, glyph.y + glyph.image.height);
    }
    // A single 128 by 120 glyph at (4, -100) gives a canvas of that size, left 4 and top 100.
    GlyphPicture picture{RgbaImage(right - left, bottom - top), left, -top, pen};
    for (const PlacedGlyph& glyph : glyphs) Over(picture.image, glyph.image, glyph.x - left, glyph.y - top);
    return picture;
}

std::optional<GlyphPicture> RenderDistanceGlyph(const FontFace& font, char32_t code, int spread, std::string& error) {
    FT_Face face = font.Face();
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) != 0) {
        error = fmt::format("the font has no glyph for U+{0:04X}", static_cast<uint32_t>(code));
        return std::nullopt;
    }
    FT_GlyphSlot slot = face->glyph;
    GlyphPicture picture;
    picture.advance = static_cast<float>(slot->advance.x) / 64.0f;
    if (slot->outline.n_points == 0) return picture;
    // The spread belongs to the library's sdf module, not to the glyph, so it is set before each
    // rendering.
    FT_Property_Set(slot->library, "sdf", "spread", &spread);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        error = fmt::format("FreeType cannot draw the distance field of U+{0:04X}", static_cast<uint32_t>(code));
        return std::nullopt;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    picture.image = RgbaImage(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int row = 0; row < picture.image.height; ++row)
        for (int x = 0; x < picture.image.width; ++x) {
            uint8_t* pixel = picture.image.At(x, row);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = bitmap.buffer[row * bitmap.pitch + x];
        }
    // Read after rendering, which sets both to include the spread border.
    picture.left = slot->bitmap_left;
    picture.top = slot->bitmap_top;
    return picture;
}
