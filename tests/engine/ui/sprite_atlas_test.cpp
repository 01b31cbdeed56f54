/*
 * Checks that a SpriteAtlas is built from a JSON manifest, finds sprites by name and rejects
 * malformed manifests with a message that tells what is wrong. The fixture writes manifests into a
 * temporary folder that serves as the resources root, and Load takes the path without its .json
 * extension. A broken manifest yields no atlas, fills the error string and logs the same text once
 * as an error. The last test loads the shipped assets instead.
 */
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/sprite_atlas.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

namespace fs = std::filesystem;

class SpriteAtlasTest : public ::testing::Test {
protected:
    SpriteAtlasTest() {
        // An output file stream does not create missing folders, so this one must exist before
        // Write is called.
        fs::create_directories(root / "Atlas");
        resources.SetRoot(root);
        // The switch belongs to Log as a whole, not to this fixture, so the destructor has to turn
        // it on again for the tests that follow.
        Log::SetConsoleEnabled(false);
    }
    ~SpriteAtlasTest() override {
        Log::SetConsoleEnabled(true);
    }

    // The temporary stream closes at the end of the statement, so the text is written out before
    // Load reads it. Opening truncates, so a second Write to a path replaces the first.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    // Must stay above root, which is initialised from it.
    test_support::TempFolder folder{"sprite-atlas"};
    const fs::path root = folder.Path();
    Resources resources;
};

TEST_F(SpriteAtlasTest, LooksSpritesUpByName) {
    Write("Atlas/IngredientAtlas.json", R"({"name":"IngredientAtlas","sprites":[
        {"name":"ing_tomato","width":128,"height":96,"emoji":"🍅"},
        {"name":"ing_bun","width":64,"height":64,"extra":true}]})");
    const auto atlas = SpriteAtlas::Load(resources, "Atlas/IngredientAtlas");
    ASSERT_TRUE(atlas.has_value());
    EXPECT_EQ(atlas->Name(), "IngredientAtlas");
    EXPECT_EQ(atlas->SpriteCount(), 2);

    const Sprite* tomato = atlas->GetSprite("ing_tomato");
    ASSERT_NE(tomato, nullptr);
    EXPECT_EQ(tomato->width, 128);
    EXPECT_EQ(tomato->height, 96);
    EXPECT_EQ(tomato->emoji, "🍅");
    EXPECT_EQ(tomato->atlas, "IngredientAtlas");
    EXPECT_EQ(atlas->GetSprite("ing_bun")->emoji, "");

    // Names match by exact case.
    EXPECT_EQ(atlas->GetSprite("ing_Tomato"), nullptr);
    EXPECT_EQ(atlas->GetSprite(""), nullptr);
    EXPECT_EQ(SpriteAtlas().GetSprite("ing_tomato"), nullptr);

    // A copy hands out the same sprites, still there once the original is gone.
    SpriteAtlas copy;
    {
        const SpriteAtlas original = *atlas;
        copy = original;
    }
    // Comparing addresses, not contents, shows that copies share their sprites instead of
    // duplicating them.
    EXPECT_EQ(copy.GetSprite("ing_tomato"), tomato);
}

TEST_F(SpriteAtlasTest, BrokenManifestsFailWithAClearMessage) {
    struct Case {
        const char* manifest;
        const char* message;
    };
    // Sprites are counted from 0, so a repeated name is reported at sprite 1, its second use.
    // 1e400 exceeds the largest double, about 1.8e308, and such a number fails the parse even in a
    // member like extra that is otherwise ignored.
    const Case cases[] = {
        {R"({"name":"A","sprites":[)", "not valid JSON"},
        {R"([1, 2])", "must be a JSON object"},
        {R"({"sprites":[]})", "\"name\" must be a non-empty string"},
        {R"({"name":"","sprites":[]})", "\"name\" must be a non-empty string"},
        {R"({"name":"A","sprites":{}})", "\"sprites\" must be an array"},
        {R"({"name":"A","sprites":[7]})", "sprite 0 must be a JSON object"},
        {R"({"name":"A","sprites":[{"width":1,"height":1}]})", "sprite 0: \"name\" must be a non-empty string"},
        {R"({"name":"A","sprites":[{"name":"s","height":1}]})", "sprite 0 (\"s\"): \"width\" must be a positive"},
        {R"({"name":"A","sprites":[{"name":"s","width":4,"height":-1}]})", "\"height\" must be a positive"},
        {R"({"name":"A","sprites":[{"name":"s","width":4.5,"height":4}]})", "\"width\" must be a positive"},
        {R"({"name":"A","sprites":[{"name":"s","width":"4","height":4}]})", "\"width\" must be a positive"},
        {R"({"name":"A","sprites":[{"name":"s","width":4,"height":4,"emoji":5}]})", "\"emoji\" must be a string"},
        {R"({"name":"A","sprites":[{"name":"s","width":1,"height":1},{"name":"s","width":2,"height":2}]})",
         "sprite 1: the name \"s\" is used twice"},
        {R"({"name":"A","sprites":[{"name":"s","width":1e400,"height":4}]})", "number overflow parsing '1e400'"},
        {R"({"name":"A","extra":-1e999,"sprites":[]})", "number overflow parsing '-1e999'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manifest);
        Write("Atlas/Broken.json", c.manifest);
        // Made anew for each case, so the count below covers a single Load.
        LogCapture log;
        std::string error;
        EXPECT_FALSE(SpriteAtlas::Load(resources, "Atlas/Broken", &error).has_value());
        EXPECT_NE(error.find("Sprite atlas Atlas/Broken: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, error));
    }
}

TEST_F(SpriteAtlasTest, AMissingManifestSaysSo) {
    std::string error;
    EXPECT_FALSE(SpriteAtlas::Load(resources, "Atlas/Nowhere", &error).has_value());
    EXPECT_NE(error.find("Atlas/Nowhere"), std::string::npos);
    EXPECT_NE(error.find("no such manifest"), std::string::npos);
}

TEST_F(SpriteAtlasTest, EveryShippedManifestLoads) {
    const fs::path shipped = fs::path(COOKING_TEST_ASSETS) / "Atlas";
    // Asked first because directory_iterator throws on a folder that does not exist.
    if (!fs::is_directory(shipped)) GTEST_SKIP() << "no shipped atlases";
    const Resources assets(COOKING_TEST_ASSETS);
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().extension() != ".json") continue;
        // The stem drops the extension: FlagAtlas.json becomes Atlas/FlagAtlas.
        const std::string path = "Atlas/" + entry.path().stem().string();
        std::string error;
        const auto atlas = SpriteAtlas::Load(assets, path, &error);
        ASSERT_TRUE(atlas.has_value()) << error;
        EXPECT_GT(atlas->SpriteCount(), 0) << path;
    }
}

}  // namespace
