#pragma once
// Text layout: a label's text as glyph quads in its rectangle's space (canvas units), from the
// baked glyph atlases. Lines wrap at spaces to the rectangle's width when asked (a word wider
// than the width breaks anywhere) and at every '\n'; the block of lines is placed by the
// alignment; digits are tabular. Rich text takes its spans' colours, sizes and italics. Bytes that
// are no UTF-8 draw nothing, as does U+FFFD where no atlas holds it.

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace engine {

class UiFonts;

struct LaidGlyph {
    glm::vec2 min;    // the quad's corners in the rectangle's space
    glm::vec2 max;
    glm::vec2 uvMin;  // its part of the atlas page
    glm::vec2 uvMax;
    glm::vec4 color;             // the span's colour, before the graphic's effects
    float slant = 0.0f;          // italics: x shift per unit above the baseline
    float baseline = 0.0f;
    float texel = 0.0f;          // canvas units per page pixel
    const GlyphAtlas* atlas = nullptr;  // nullptr: a box for a character no atlas holds
};

struct TextLayoutRequest {
    std::string_view text;
    std::string_view fallback;  // typed text's, as Text::Fallback
    bool rich = false;  // parse colour, size, bold and italic tags
    TextFace face = TextFace::Title;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    glm::vec2 rectMin{0.0f};
    glm::vec2 rectSize{0.0f};
    glm::vec4 color{1.0f};
};

class TextLayout {
public:
    // Replaces `out` with the glyphs of the request; nothing when no face atlas was read.
    // Reuses its own storage, so laying out text of a size seen before allocates nothing (but for
    // a text with separate accents, composed first into the letters the atlases hold).
    void LayOut(const TextLayoutRequest& request, UiFonts& fonts, std::vector<LaidGlyph>& out);

private:
    struct Character {
        char32_t code;
        glm::vec4 color;
        float size;
        bool italic;
        const GlyphAtlas* atlas;
        const Glyph* glyph;
        float advance;  // with the kerning after the previous character
        float offset;   // of the picture within the advance (tabular digits are centred)
    };
    struct Line {
        size_t begin;
        size_t end;  // past the last character drawn on the line
        float width;
        float size;  // the largest font size on it
    };

    void Collect(const TextLayoutRequest& request, UiFonts& fonts);
    void BreakLines(const TextLayoutRequest& request);

    std::vector<Character> m_characters;
    std::vector<Line> m_lines;
};

}  // namespace engine
