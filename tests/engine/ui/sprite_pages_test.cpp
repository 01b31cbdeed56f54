/*
 * Checks that sprites get their picture from a baked page, and that a bad or absent page costs one
 * warning and leaves the sprites without a picture. The fixture lays out an assets folder and a
 * baked folder in a temporary folder and collects log entries through a sink; a test writes the
 * baked layout it needs, loads the atlas and inspects both sprites and warnings. The last test
 * instead loads the shipped atlases and averages pixels to judge whether their pictures are there
 * and the right way up.
 */
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/texture2d.h"
#include "engine/ui/sprite_atlas.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Keeps the message of each entry above plain information, in the order logged, so an empty result
// means the load had nothing to complain about.
std::vector<std::string> Warnings(const std::vector<LogEntry>& entries) {
    std::vector<std::string> warnings;
    for (const LogEntry& entry : entries)
        if (entry.level != LogLevel::Info) warnings.push_back(entry.message);
    return warnings;
}

class SpritePagesTest : public ::testing::Test {
protected:
    // Writes the sprite list and an 8 x 4 page picture but no baked layout: that is the part the
    // tests vary. The one red pixel at (1, 1) lies inside the rectangle later given to "dot".
    SpritePagesTest() {
        fs::create_directories(root / "assets/Atlas");
        fs::create_directories(root / "baked/Atlas");
        resources.SetRoot(root / "assets");
        resources.SetBakedRoot(root / "baked");
        Write("assets/Atlas/Tiny.json", R"({"name":"Tiny","sprites":[
            {"name":"dot","width":2,"height":2,"emoji":"🍅"},{"name":"plain","width":4,"height":4}]})");
        Texture2D page(8, 4);
        page.SetPixel(1, 1, {1.0f, 0.0f, 0.0f, 1.0f});
        const std::vector<uint8_t> png = page.EncodeToPNG();
        std::ofstream(root / "baked/Atlas/Tiny.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        sink = Log::AddSink([this](const LogEntry& entry) { log.push_back(entry); });
        Log::SetConsoleEnabled(false);
    }
    // The sink captures this fixture and the console switch is global, so both are undone here,
    // before the log member is destroyed and the next test runs.
    ~SpritePagesTest() override {
        Log::SetConsoleEnabled(true);
        Log::RemoveSink(sink);
    }

    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    test_support::TempFolder folder{"sprite-pages"};
    // Initialised from folder, so it must stay declared after it.
    const fs::path root = folder.Path();
    Resources resources;
    std::vector<LogEntry> log;
    int sink = 0;
};

TEST_F(SpritePagesTest, SpritesTakeTheirRectangleOfTheBakedPage) {
    Write("baked/Atlas/Tiny.json", R"({"page":"Tiny.png","width":8,"height":4,"sprites":{"dot":[0,0,2,2]}})");
    const auto atlas = SpriteAtlas::Load(resources, "Atlas/Tiny");
    ASSERT_TRUE(atlas);
    const Sprite* dot = atlas->GetSprite("dot");
    ASSERT_NE(dot->page, nullptr);
    EXPECT_EQ(dot->page->Width(), 8);
    EXPECT_EQ(dot->pageRect.x, 0);
    EXPECT_EQ(dot->pageRect.width, 2);
    // The red pixel comes back at the coordinates it was set at, so the trip through the PNG
    // neither flips nor shifts the page.
    EXPECT_EQ(dot->page->GetPixel32(1, 1), (Color32{255, 0, 0, 255}));
    // A sprite the page leaves out draws as its colour.
    EXPECT_EQ(atlas->GetSprite("plain")->page, nullptr);
    EXPECT_TRUE(Warnings(log).empty());
}

TEST_F(SpritePagesTest, AMissingOrBrokenBakedFileIsOneWarningAndPlainColours) {
    struct Case {
        const char* what;
        const char* layout;  // nullptr: no layout file
        const char* expected;
    };
    // Each layout breaks one rule. [7,0,2,2] ends at column 9 of a page 8 wide; [0,0,3,2] fits but
    // is not the 2 x 2 of "dot". 9223372036854775807 is the largest signed 64-bit number, so
    // adding the width of 2 to it would overflow, and such a start must still be refused.
    const Case cases[] = {
        {"no layout", nullptr, "missing"},
        {"not JSON", "{\"page\":", "not a page layout"},
        {"a picture of another size", R"({"page":"Tiny.png","width":16,"height":4,"sprites":{}})", "8 x 4"},
        {"a missing picture", R"({"page":"Gone.png","width":8,"height":4,"sprites":{}})", "Gone.png"},
        {"a rectangle outside the page", R"({"page":"Tiny.png","width":8,"height":4,"sprites":{"dot":[7,0,2,2]}})",
         "dot"},
        {"a rectangle of another size", R"({"page":"Tiny.png","width":8,"height":4,"sprites":{"dot":[0,0,3,2]}})",
         "2 x 2"},
        {"a rectangle whose end overflows",
         R"({"page":"Tiny.png","width":8,"height":4,"sprites":{"dot":[9223372036854775807,0,2,2]}})", "dot"},
        {"a rectangle whose end overflows downwards",
         R"({"page":"Tiny.png","width":8,"height":4,"sprites":{"dot":[0,9223372036854775806,2,2]}})", "dot"},
        {"an absolute page", R"({"page":"/dev/zero","width":8,"height":4,"sprites":{}})",
         "the page \"/dev/zero\" is not a file name inside its folder"},
        {"a page up out of the folder", R"({"page":"../Atlas/Tiny.png","width":8,"height":4,"sprites":{}})",
         "is not a file name inside its folder"},
        {"a page that is a pipe", R"({"page":"Pipe.png","width":8,"height":4,"sprites":{}})", "not a plain file"},
        {"a page that is a folder", R"({"page":".","width":8,"height":4,"sprites":{}})", "not a plain file"},
    };
    // Read, the pipe would block the start for ever.
    ASSERT_EQ(::mkfifo((root / "baked/Atlas/Pipe.png").c_str(), 0644), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the layout of the previous case, or the "no layout" case would depend on its place
        // in the table. Removing a file that is not there is no error.
        fs::remove(root / "baked/Atlas/Tiny.json");
        if (c.layout) Write("baked/Atlas/Tiny.json", c.layout);
        log.clear();
        const auto atlas = SpriteAtlas::Load(resources, "Atlas/Tiny");
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->GetSprite("dot")->page, nullptr);
        const auto warnings = Warnings(log);
        // Exactly one warning: the log was cleared just before the load, so earlier cases do not
        // count.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("Atlas/Tiny"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.expected), std::string::npos) << warnings[0];
    }
}

TEST_F(SpritePagesTest, WithoutABakedFolderNothingIsReadOrSaid) {
    resources.SetBakedRoot({});
    const auto atlas = SpriteAtlas::Load(resources, "Atlas/Tiny");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->GetSprite("dot")->page, nullptr);
    EXPECT_TRUE(Warnings(log).empty());
}

// --- the pages the build bakes ---

glm::vec4 Average(const Sprite& sprite, float x0, float y0, float x1, float y1) {
    // Averages the pixels of a part of the sprite, given as fractions of its rectangle with y
    // counted from the bottom. The upper ends are exclusive: 0.45 to 0.55 of a rectangle 100 wide
    // takes columns 45 to 54. A part too small to hold a pixel gives zero instead of a division by
    // zero. The sprite must have a page.
    glm::vec4 sum(0.0f);
    int count = 0;
    const RectInt r = sprite.pageRect;
    for (int y = r.y + static_cast<int>(y0 * r.height); y < r.y + static_cast<int>(y1 * r.height); ++y)
        for (int x = r.x + static_cast<int>(x0 * r.width); x < r.x + static_cast<int>(x1 * r.width); ++x, ++count)
            sum += sprite.page->GetPixel(x, y);
    return count ? sum / static_cast<float>(count) : sum;
}

TEST(BakedSpritePagesTest, EveryShippedEmojiHasAnUprightPicture) {
    Resources shipped(COOKING_TEST_ASSETS);
    shipped.SetBakedRoot(COOKING_TEST_BAKED);
    for (const char* path : {"Atlas/DishAtlas", "Atlas/FlagAtlas", "Atlas/IngredientIconAtlas", "Atlas/RankIconAtlas"}) {
        SCOPED_TRACE(path);
        const auto atlas = SpriteAtlas::Load(shipped, path);
        ASSERT_TRUE(atlas);
        for (const Sprite& sprite : atlas->Sprites()) {
            if (sprite.emoji.empty()) continue;
            ASSERT_NE(sprite.page, nullptr) << sprite.name;
            // The mean alpha over the whole rectangle: a blank picture would give 0.
            EXPECT_GT(Average(sprite, 0.0f, 0.0f, 1.0f, 1.0f).w, 0.2f) << sprite.name << " is empty";
        }
    }
    const auto flags = SpriteAtlas::Load(shipped, "Atlas/FlagAtlas");
    // A flag, not two letters: Japan's red disc on white.
    const Sprite& japan = *flags->GetSprite("flag_jpn");
    // Red is high in both the disc and white, so green is what tells them apart: low in the
    // middle, high in the strip to its left.
    const glm::vec4 disc = Average(japan, 0.45f, 0.45f, 0.55f, 0.55f);
    const glm::vec4 field = Average(japan, 0.22f, 0.45f, 0.3f, 0.55f);
    EXPECT_GT(disc.x, 0.7f);
    EXPECT_LT(disc.y, 0.3f);
    EXPECT_GT(field.y, 0.8f);
    // Upright: the tomato's green leaves at the top, its red body below.
    const auto ingredients = SpriteAtlas::Load(shipped, "Atlas/IngredientIconAtlas");
    const Sprite& tomato = *ingredients->GetSprite("ing_tomato");
    const glm::vec4 top = Average(tomato, 0.3f, 0.75f, 0.7f, 0.9f);
    const glm::vec4 body = Average(tomato, 0.3f, 0.2f, 0.7f, 0.5f);
    EXPECT_GT(top.y, top.x);
    EXPECT_GT(body.x, body.y * 2.0f);
}

}  // namespace
