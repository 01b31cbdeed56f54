#include "engine/ui/text_layout.h"

#include "engine/core/compose_accents.h"
#include "engine/core/utf8.h"
#include "engine/render/texture2d.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_fonts.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kItalicSlant = 0.2f;
// A character no atlas holds: a box this wide and tall (in ems) in an advance of kBoxAdvance.
constexpr float kBoxAdvance = 0.6f;
constexpr float kBoxInset = 0.08f;
constexpr float kBoxHeight = 0.7f;

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }
// Joiners and variation selectors shape emoji sequences; alone they draw nothing.
bool IsInvisible(char32_t code) { return code == 0x200D || (code >= 0xFE00 && code <= 0xFE0F); }

float WidestDigit(const GlyphAtlas& atlas) {
    float widest = 0.0f;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        if (const Glyph* glyph = atlas.Find(digit)) widest = std::max(widest, glyph->advance);
    return widest;
}

}  // namespace

void TextLayout::Collect(const TextLayoutRequest& request, UiFonts& fonts) {
    m_characters.clear();
    const bool typed = !request.fallback.empty();
    const auto add = [&](std::string_view written, const glm::vec4& color, float size, bool italic) {
        // A letter typed with separate accents draws as the one letter the atlases hold. Only a
        // text with combining accents (U+0300 on, led by the bytes 0xCC and 0xCD) is copied.
        const bool plain = std::none_of(written.begin(), written.end(), [](char c) {
            return static_cast<unsigned char>(c) == 0xCC || static_cast<unsigned char>(c) == 0xCD;
        });
        const std::string composed = plain ? std::string() : ComposeAccents(written);
        const std::string_view text = plain ? written : std::string_view(composed);
        for (size_t offset = 0; offset < text.size();) {
            const char32_t code = utf8::Next(text, offset);
            if (IsInvisible(code) || code == U'\r') continue;
            Character character{code, color, size, italic, nullptr, nullptr, 0.0f, 0.0f};
            if (code != U'\n') {
                UiFonts::Found found = fonts.Find(request.face, code);
                // A letter with an accent no atlas has drawn reads as its plain letter.
                if (!found.glyph && BaseLetter(code) != code) found = fonts.Find(request.face, BaseLetter(code));
                // Left out rather than drawn as a box: an accent no atlas holds (beside its
                // letter), bytes that are no UTF-8 (read as U+FFFD) and, in typed text, anything.
                if (!found.glyph && (typed || IsCombiningAccent(code) || code == utf8::kReplacement)) continue;
                character.atlas = found.atlas;
                character.glyph = found.glyph;
                const float scale = found.atlas ? size / found.atlas->PixelSize() : 0.0f;
                character.advance = found.glyph ? found.glyph->advance * scale : kBoxAdvance * size;
                if (found.glyph && IsDigit(code) && found.atlas->DistanceField()) {
                    const float widest = WidestDigit(*found.atlas) * scale;
                    character.offset = (widest - character.advance) * 0.5f;
                    character.advance = widest;
                }
                if (!m_characters.empty()) {
                    Character& previous = m_characters.back();
                    if (previous.atlas && previous.atlas == found.atlas && !IsDigit(previous.code) && !IsDigit(code))
                        previous.advance += previous.atlas->Kerning(previous.code, code) * previous.size /
                                            previous.atlas->PixelSize();
                }
            }
            m_characters.push_back(character);
        }
    };
    const float size = static_cast<float>(request.fontSize);
    // Rich text without markup is one run in the label's style: no parse, nothing allocated,
    // so a figure that changes every frame lays out for free.
    if (!request.rich || request.text.find('<') == std::string_view::npos) {
        add(request.text, request.color, size, false);
    } else {
        for (const TextSpan& span : ParseRichText(request.text, request.color, request.fontSize))
            add(span.text, span.color, static_cast<float>(span.fontSize), span.italic);
    }
    // Typed text of which nothing can be drawn (another script, emoji no atlas holds) reads as
    // its fallback.
    const auto inked = [](const Character& c) { return c.glyph && c.glyph->pageRect.width > 0; };
    if (typed && std::none_of(m_characters.begin(), m_characters.end(), inked)) {
        m_characters.clear();
        add(request.fallback, request.color, size, false);
    }
}

void TextLayout::BreakLines(const TextLayoutRequest& request) {
    m_lines.clear();
    const auto push = [&](size_t begin, size_t end) {
        Line line{begin, end, 0.0f, 0.0f};
        size_t inked = end;  // trailing spaces take no room when aligning
        while (inked > begin && m_characters[inked - 1].code == U' ') --inked;
        for (size_t i = begin; i < end; ++i) {
            if (i < inked) line.width += m_characters[i].advance;
            line.size = std::max(line.size, m_characters[i].size);
        }
        // A blank line still needs a height, so it takes the label's font size.
        if (line.size == 0.0f) line.size = static_cast<float>(request.fontSize);
        m_lines.push_back(line);
    };
    // The small allowance keeps rounding from wrapping text that exactly fills the width.
    const float limit = request.rectSize.x + 1e-3f;
    size_t begin = 0;
    size_t lastSpace = m_characters.size();  // none
    float width = 0.0f;
    for (size_t i = 0; i < m_characters.size(); ++i) {
        const Character& character = m_characters[i];
        if (character.code == U'\n') {
            push(begin, i);
            begin = i + 1;
            width = 0.0f;
            lastSpace = m_characters.size();
            continue;
        }
        // A space never forces a break, so it may hang past the limit. The loop can run twice for
        // one character: first it breaks at the last space, then, if the rest of the word is still
        // too wide, right before the character. The test i > begin ends it once the character is
        // first on its line, even in a rectangle narrower than one glyph.
        while (request.wrap && character.code != U' ' && i > begin && width + character.advance > limit) {
            if (lastSpace < i) {
                // The space ends the line and is not drawn.
                push(begin, lastSpace);
                begin = lastSpace + 1;
                width = 0.0f;
                for (size_t j = begin; j < i; ++j) width += m_characters[j].advance;
            } else {
                push(begin, i);
                begin = i;
                width = 0.0f;
            }
            lastSpace = m_characters.size();
        }
        if (character.code == U' ') lastSpace = i;
        width += character.advance;
    }
    // Runs even for empty text, so there is always a first and last line for LayOut to read.
    push(begin, m_characters.size());
}

void TextLayout::LayOut(const TextLayoutRequest& request, UiFonts& fonts, std::vector<LaidGlyph>& out) {
    out.clear();
    const GlyphAtlas* face = fonts.FaceAtlas(request.face);
    if (!face || request.fontSize <= 0) return;
    Collect(request, fonts);
    BreakLines(request);

    const float ascender = face->Ascender() / face->PixelSize();
    const float descender = face->Descender() / face->PixelSize();
    const float lineHeight = face->LineHeight() / face->PixelSize();
    // From the first line's ascent to the last line's descent. With an ascender of 0.8, a
    // descender of -0.2, a line height of 1.2 and two lines of size 10: 8 + 2 + 12 = 22.
    float blockHeight = ascender * m_lines.front().size - descender * m_lines.back().size;
    for (size_t i = 1; i < m_lines.size(); ++i) blockHeight += lineHeight * m_lines[i].size;

    // Relies on TextAnchor's order, three columns per row: MiddleRight is 5, giving column 2 and
    // row 1.
    const int anchor = static_cast<int>(request.alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    const glm::vec2 rectMax = request.rectMin + request.rectSize;
    const float top = row == 0   ? rectMax.y
                      : row == 1 ? request.rectMin.y + (request.rectSize.y + blockHeight) * 0.5f
                                 : request.rectMin.y + blockHeight;

    float baseline = top;
    for (size_t l = 0; l < m_lines.size(); ++l) {
        const Line& line = m_lines[l];
        baseline -= l == 0 ? ascender * line.size : lineHeight * line.size;
        float pen = request.rectMin.x + (request.rectSize.x - line.width) * 0.5f * static_cast<float>(column);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Character& c = m_characters[i];
            LaidGlyph laid{};
            laid.color = c.color;
            laid.slant = c.italic ? kItalicSlant : 0.0f;
            laid.baseline = baseline;
            if (c.glyph) {
                const RectInt rect = c.glyph->pageRect;
                // A glyph without a picture, such as a space, adds no quad but still moves the
                // pen.
                if (rect.width > 0 && rect.height > 0) {
                    const float scale = c.size / c.atlas->PixelSize();
                    const glm::vec2 page(static_cast<float>(c.atlas->Page()->Width()),
                                         static_cast<float>(c.atlas->Page()->Height()));
                    const glm::vec2 size(static_cast<float>(rect.width), static_cast<float>(rect.height));
                    // The bearing's y is the picture's top above the baseline: with 20, a height
                    // of 24 and a scale of 0.5, the bottom lies 2 units below it.
                    laid.min = {pen + c.offset + c.glyph->bearing.x * scale,
                                baseline + (c.glyph->bearing.y - size.y) * scale};
                    laid.max = laid.min + size * scale;
                    laid.uvMin = glm::vec2(static_cast<float>(rect.x), static_cast<float>(rect.y)) / page;
                    laid.uvMax = laid.uvMin + size / page;
                    laid.texel = scale;
                    laid.atlas = c.atlas;
                    out.push_back(laid);
                }
            } else if (c.code != U'\n') {
                laid.min = {pen + kBoxInset * c.size, baseline};
                laid.max = {pen + (kBoxAdvance - kBoxInset) * c.size, baseline + kBoxHeight * c.size};
                out.push_back(laid);
            }
            pen += c.advance;
        }
    }
}

}  // namespace engine
