#pragma once
// Glyph pictures: shaped colour emoji text and single distance-field glyphs, with the metrics
// that place them on a line.

#include "tools/baker/font_face.h"
#include "tools/baker/rgba_image.h"

#include <optional>
#include <string>
#include <string_view>

struct GlyphPicture {
    RgbaImage image;
    int left = 0;          // from the pen to the picture's left edge, pixels
    int top = 0;           // from the baseline up to the picture's top edge
    float advance = 0.0f;  // pen movement, pixels
};

// The text shaped by HarfBuzz (so that flags and joined sequences become one picture) and drawn
// from the font's colour bitmaps, premultiplied. Nothing, with the reason, when the font draws
// no picture for it.
std::optional<GlyphPicture> RenderColorText(const FontFace& font, std::string_view text, std::string& error);
// One character as a signed distance field: white, with the distance in alpha (128 on the
// outline, more inside), `spread` pixels either side of the outline. A character with no
// outline (a space) has an empty picture and its advance.
std::optional<GlyphPicture> RenderDistanceGlyph(const FontFace& font, char32_t code, int spread, std::string& error);
