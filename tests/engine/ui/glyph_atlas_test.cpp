// A glyph atlas read back from its baked layout: every number it holds must fit a float, so a
// broken layout is refused by name instead of drawing no text.

#include "engine/render/texture2d.h"
#include "engine/ui/glyph_atlas.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

namespace fs = std::filesystem;

class GlyphAtlasTest : public ::testing::Test {
protected:
    GlyphAtlasTest() {
        const std::vector<uint8_t> png = Texture2D(8, 4).EncodeToPNG();
        std::ofstream(folder.Path() / "Label.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // A good layout of one glyph, 'A', with one member replaced.
    std::optional<GlyphAtlas> LoadWith(const std::string& member, const nlohmann::json& value, std::string& error) {
        nlohmann::json layout = {{"page", "Label.png"}, {"width", 8},        {"height", 4},
                                 {"pixelSize", 32},     {"spread", 4},       {"ascender", 30},
                                 {"descender", -8},     {"lineHeight", 40},  {"distanceField", true},
                                 {"glyphs", {{65, 0, 0, 4, 4, 1, 3, 5}}}, {"kerning", {{65, 65, -1}}}};
        if (!member.empty()) layout[member] = value;
        std::ofstream(folder.Path() / "Label.json") << layout.dump();
        return GlyphAtlas::Load(folder.Path() / "Label.json", error);
    }

    test_support::TempFolder folder{"glyph-atlas"};
};

TEST_F(GlyphAtlasTest, ANumberBeyondTheFloatRangeIsRefusedByName) {
    std::string error;
    ASSERT_TRUE(LoadWith({}, {}, error)) << error;
    const struct {
        const char* member;
        nlohmann::json value;
        const char* expected;
    } cases[] = {
        {"pixelSize", 1e300, "\"pixelSize\" must be a number in float range"},
        {"spread", -1e39, "\"spread\" must be a number in float range"},
        {"lineHeight", 3.5e38, "\"lineHeight\" must be a number in float range"},
        {"glyphs", {{65, 0, 0, 4, 4, 1, 3, 1e300}}, "the glyph [65,0,0,4,4,1,3,1e+300]"},
        {"glyphs", {{65, 0, 0, 4, 4, -1e39, 3, 5}}, "the glyph"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        error.clear();
        EXPECT_FALSE(LoadWith(c.member, c.value, error));
        EXPECT_NE(error.find("Label.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // A kerning pair out of range is left out, as a malformed one is.
    const auto atlas = LoadWith("kerning", {{65, 65, 1e300}, {65, 66, -2}}, error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->Kerning('A', 'A'), 0.0f);
    EXPECT_EQ(atlas->Kerning('A', 'B'), -2.0f);
}

}  // namespace
