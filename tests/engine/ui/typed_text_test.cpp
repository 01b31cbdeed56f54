// Text a player typed (a name), laid out with the baked glyph atlases: what no atlas holds is left
// out, a name with nothing left to draw reads as its fallback, bytes that are no UTF-8 draw
// nothing, and a letter whose accent no atlas has drawn reads as its plain letter.

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<engine::LaidGlyph> LayOut(const std::string& text, const std::string& fallback) {
    static engine::UiFonts fonts;
    fonts.UseBakedRoot(COOKING_TEST_BAKED);
    engine::TextLayout layout;
    engine::TextLayoutRequest request;
    request.text = text;
    request.fallback = fallback;
    request.face = engine::TextFace::Label;
    request.fontSize = 40;
    request.rectSize = {2000.0f, 200.0f};
    std::vector<engine::LaidGlyph> glyphs;
    layout.LayOut(request, fonts, glyphs);
    return glyphs;
}

struct TypedCase {
    const char* what;
    const char* text;
    const char* fallback;  // "": the game's own text
    const char* drawnAs;   // laid out as the game's own text, the same glyphs in the same places
};

const TypedCase kCases[] = {
    {"a name the atlas holds", "Ana", "You", "Ana"},
    {"a byte that is no UTF-8", "Ana\xFF", "You", "Ana"},
    {"a cut sequence inside the name", "An\xC3" "a", "You", "Ana"},
    {"nothing but broken bytes", "\xF0\x9F\x8D", "You", "You"},
    {"right to left (Arabic)", "\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF", "You", "You"},
    {"right to left (Hebrew)", "\xD7\xA9\xD7\xA8\xD7\x94", "You", "You"},
    {"Chinese", "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99", "You", "You"},
    {"only spaces", "   ", "You", "You"},
    {"Latin beside Arabic keeps the Latin", "Ana \xD9\x85\xD8\xAD\xD9\x85\xD8\xAF", "You", "Ana"},
    {"an emoji no atlas holds", "Ana \xF0\x9F\xAB\xA0", "You", "Ana"},
    {"an emoji the atlas holds", "\xF0\x9F\x8D\xB3 Ana", "You", "\xF0\x9F\x8D\xB3 Ana"},
    {"a letter whose accent was not drawn (r caron)", "Dvo\xC5\x99\xC3\xA1k", "You", "Dvor\xC3\xA1k"},
    {"the same in the game's own text", "Dvo\xC5\x99\xC3\xA1k", "", "Dvor\xC3\xA1k"},
    {"a broken byte in the game's own text", "Ana\xFF", "", "Ana"},
};

TEST(TypedTextTest, ANameDrawsWhatTheAtlasesHoldOrItsFallbackNeverBoxes) {
    for (const TypedCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto laid = LayOut(c.text, c.fallback);
        const auto expected = LayOut(c.drawnAs, "");
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(laid.size(), expected.size());
        for (size_t i = 0; i < laid.size(); ++i) {
            EXPECT_NE(laid[i].atlas, nullptr) << "a box at " << i;
            EXPECT_EQ(laid[i].uvMin, expected[i].uvMin) << i;
            EXPECT_EQ(laid[i].min, expected[i].min) << i;
        }
    }
}

TEST(TypedTextTest, TheGamesOwnTextStillShowsABoxForACharacterNoAtlasHolds) {
    // A box marks the content that needs a glyph baked.
    const auto laid = LayOut("A\xE6\x9D\x8E", "");
    ASSERT_EQ(laid.size(), 2u);
    EXPECT_NE(laid[0].atlas, nullptr);
    EXPECT_EQ(laid[1].atlas, nullptr);
}

}  // namespace
