// Accents typed apart from their letter, laid out with the baked glyph atlases: a letter and its
// accent draw as the one composed glyph, and an accent no atlas holds is left out instead of a box.

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<engine::LaidGlyph> LayOut(const std::string& text) {
    static engine::UiFonts fonts;
    fonts.UseBakedRoot(COOKING_TEST_BAKED);
    engine::TextLayout layout;
    engine::TextLayoutRequest request;
    request.text = text;
    request.face = engine::TextFace::Label;
    request.fontSize = 40;
    request.rectSize = {2000.0f, 200.0f};
    std::vector<engine::LaidGlyph> glyphs;
    layout.LayOut(request, fonts, glyphs);
    return glyphs;
}

TEST(TextAccentsTest, SeparateAccentsDrawAsTheComposedLetterOrNotAtAll) {
    const auto whole = LayOut("Jos\xC3\xA9");
    ASSERT_EQ(whole.size(), 4u);
    const auto apart = LayOut("Jose\xCC\x81");
    ASSERT_EQ(apart.size(), 4u);
    EXPECT_EQ(apart.back().uvMin, whole.back().uvMin);
    EXPECT_NE(apart.back().atlas, nullptr);
    // U+0334, a tilde through the letter, is in no atlas: no box for it.
    const auto unknown = LayOut("Ana\xCC\xB4");
    ASSERT_EQ(unknown.size(), 3u);
    for (const engine::LaidGlyph& glyph : unknown) EXPECT_NE(glyph.atlas, nullptr);
}

}  // namespace
