// The baker in a process of its own, as the build runs it: its files, messages and exit status.

#include "tests/game/util_screenshot/screenshot_files.h"
#include "tests/support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The status stays at -1 when the shell did not exit normally.
struct Outcome {
    int status = -1;
    std::string errors;
};

class AtlasBakerTest : public ::testing::Test {
protected:
    // The arguments reach the shell as they are, so a path among them has to pass through Quoted
    // first. The shell empties stderr.txt at each run, so the errors belong to this run alone.
    Outcome Bake(const std::string& args) const {
        const fs::path errFile = root / "stderr.txt";
        const std::string command = std::string("'") + COOKING_BAKER + "' " + args + " 2>'" + errFile.string() + "'";
        const int raw = std::system(command.c_str());
        std::ostringstream errors;
        errors << std::ifstream(errFile).rdbuf();
        // std::system gives a wait status, not the exit code: on Linux an exit with 1 arrives as
        // 256, which WEXITSTATUS turns back into 1.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, errors.str()};
    }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next Bake.
    void Write(const fs::path& path, const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    // With exceptions off, a missing or malformed file gives a discarded value instead of
    // throwing.
    nlohmann::json Read(const fs::path& path) const {
        std::ifstream file(path);
        return nlohmann::json::parse(file, nullptr, false);
    }
    std::string Quoted(const fs::path& path) const { return "'" + path.string() + "'"; }

    test_support::TempFolder folder{"cooking-baker"};
    // Members are initialised in the order they are declared, so folder has to stay above root,
    // which asks it for its path.
    const fs::path root = folder.Path();
};

TEST_F(AtlasBakerTest, SpritesAreBakedAtTheirSizesAndThoseWithoutAPictureAreLeftOutWithAWarning) {
    // One sprite with a picture, one with no emoji at all, and one whose emoji, U+0378, is
    // unassigned in Unicode. The raw string leaves that escape for the JSON parser to read.
    Write(root / "Flags.json", R"({"name":"Flags","sprites":[
        {"name":"flag_jpn","width":64,"height":48,"emoji":"🇯🇵"},
        {"name":"plain","width":32,"height":32},
        {"name":"unknown","width":32,"height":32,"emoji":"\u0378"}]})");
    const Outcome outcome =
        Bake("sprites " + Quoted(COOKING_EMOJI_FONT) + " " + Quoted(root / "Flags.json") + " " + Quoted(root / "out/Flags"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_NE(outcome.errors.find("plain has no emoji"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("sprite unknown"), std::string::npos) << outcome.errors;
    const nlohmann::json layout = Read(root / "out/Flags.json");
    EXPECT_EQ(layout["page"], "Flags.png");
    // An assertion, because looking up a missing key in a const json object is undefined.
    ASSERT_TRUE(layout["sprites"].contains("flag_jpn"));
    EXPECT_EQ(layout["sprites"]["flag_jpn"][2], 64);
    EXPECT_EQ(layout["sprites"]["flag_jpn"][3], 48);
    EXPECT_FALSE(layout["sprites"].contains("plain"));
    EXPECT_FALSE(layout["sprites"].contains("unknown"));
    EXPECT_TRUE(fs::exists(root / "out/Flags.png"));
}

TEST_F(AtlasBakerTest, APageIsOnlyAsLargeAsItsSpritesNeedWithAGapAroundEach) {
    // A power-of-two page would leave half of this one empty: every byte of it is decoded and
    // uploaded at the start.
    constexpr int kGap = 2;
    std::string sprites;
    // The first 20 sprites are 128 by 128, the last 10 are 64 by 48. A doubled brace is how fmt
    // writes a single one.
    for (int i = 0; i < 30; ++i) {
        const bool large = i < 20;
        sprites += fmt::format(R"({0}{{"name":"s{1}","width":{2},"height":{3},"emoji":"{4}"}})", i ? "," : "", i,
                               large ? 128 : 64, large ? 128 : 48, large ? "🍅" : "🇯🇵");
    }
    Write(root / "Many.json", R"({"name":"Many","sprites":[)" + sprites + "]}");
    const Outcome outcome =
        Bake("sprites " + Quoted(COOKING_EMOJI_FONT) + " " + Quoted(root / "Many.json") + " " + Quoted(root / "out/Many"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const nlohmann::json layout = Read(root / "out/Many.json");
    const int width = layout["width"], height = layout["height"];
    EXPECT_EQ(width % 16, 0);
    EXPECT_EQ(height % 16, 0);
    std::vector<std::array<int, 4>> rects;
    long long covered = 0;
    for (const auto& [name, rect] : layout["sprites"].items()) {
        const std::array<int, 4> r{rect[0], rect[1], rect[2], rect[3]};
        // The gap is kept to the page's edges too: a 128 wide sprite at x 2 needs a page at least
        // 132 wide.
        EXPECT_GE(r[0], kGap) << name;
        EXPECT_GE(r[1], kGap) << name;
        EXPECT_LE(r[0] + r[2] + kGap, width) << name;
        EXPECT_LE(r[1] + r[3] + kGap, height) << name;
        for (const auto& other : rects) {
            // Two rectangles are apart when, on either axis, one starts at least the gap after the
            // other ends. Beside a sprite at x 2 that is 128 wide, a neighbour in the same row
            // starts at 132 or later.
            const bool apart = r[0] >= other[0] + other[2] + kGap || other[0] >= r[0] + r[2] + kGap ||
                               r[1] >= other[1] + other[3] + kGap || other[1] >= r[1] + r[3] + kGap;
            EXPECT_TRUE(apart) << name << " lies within the gap of another sprite";
        }
        rects.push_back(r);
        // Neighbours share a gap, so a sprite is charged for one on each axis: 130 * 130 for a
        // large one and 66 * 50 for a small one, 371000 in all.
        covered += static_cast<long long>(r[2] + kGap) * (r[3] + kGap);
    }
    ASSERT_EQ(rects.size(), 30u);
    // The bound is 1.2 * 371000 = 445200 pixels. A 512 x 1024 page has 524288 and fails, while 512
    // x 512, with 262144, could not hold the sprites.
    EXPECT_LE(static_cast<double>(width) * height, 1.2 * static_cast<double>(covered)) << width << " x " << height;
}

TEST_F(AtlasBakerTest, ABrokenManifestOrFontStopsTheBuildNamingIt) {
    Write(root / "Broken.json", "{\"sprites\": [");
    const Outcome manifest =
        Bake("sprites " + Quoted(COOKING_EMOJI_FONT) + " " + Quoted(root / "Broken.json") + " " + Quoted(root / "out/B"));
    EXPECT_EQ(manifest.status, 1);
    EXPECT_NE(manifest.errors.find("Broken.json"), std::string::npos) << manifest.errors;
    // The same broken file is given as font and as manifest. Either would exit with 1, so only the
    // message tells that the font was the one reported.
    const Outcome font = Bake("sprites " + Quoted(root / "Broken.json") + " " + Quoted(root / "Broken.json") + " " +
                              Quoted(root / "out/B"));
    EXPECT_EQ(font.status, 1);
    EXPECT_NE(font.errors.find("not a font"), std::string::npos) << font.errors;
    // With no command, main falls through to its usage message, which also returns 1.
    EXPECT_EQ(Bake("").status, 1);
}

TEST_F(AtlasBakerTest, TheCharacterListIsRewrittenOnlyWhenItChanges) {
    Write(root / "a.cpp", "label.SetText(\"3 × 🪙\"); // é");
    const fs::path list = root / "characters.txt";
    ASSERT_EQ(Bake("characters " + Quoted(list) + " " + Quoted(root / "a.cpp")).status, 0);
    std::ostringstream text;
    text << std::ifstream(list).rdbuf();
    // Ascending by code, since the scanner gathers them in a std::set. The é counts although it
    // stands in a comment, and the 3 is left out as ASCII.
    EXPECT_EQ(text.str(), "U+00D7\nU+00E9\nU+1FA99\n");

    // The same characters again leave the file as it was, so nothing that depends on it rebakes.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Set an hour back, so that a rewrite shows even if the file system's clock is coarse.
    fs::last_write_time(list, old);
    Write(root / "a.cpp", "other(\"🪙 × é\");");
    ASSERT_EQ(Bake("characters " + Quoted(list) + " " + Quoted(root / "a.cpp")).status, 0);
    EXPECT_EQ(fs::last_write_time(list), old);
    // × and é go and ÷ comes, so the list differs and has to be written again.
    Write(root / "a.cpp", "other(\"🪙 ÷\");");
    ASSERT_EQ(Bake("characters " + Quoted(list) + " " + Quoted(root / "a.cpp")).status, 0);
    EXPECT_NE(fs::last_write_time(list), old);
}

TEST_F(AtlasBakerTest, GlyphAtlasesHoldTheListedAndLatinCharactersWithKerning) {
    Write(root / "characters.txt", "U+00D7\nU+1FA99\n");
    const Outcome label = Bake("glyphs " + Quoted(COOKING_LABEL_FONT) + " 32 " + Quoted(root / "characters.txt") + " " +
                               Quoted(root / "out/Label") + " --latin");
    ASSERT_EQ(label.status, 0) << label.errors;
    const nlohmann::json layout = Read(root / "out/Label.json");
    EXPECT_TRUE(layout["distanceField"].get<bool>());
    EXPECT_EQ(layout["pixelSize"], 32);
    std::set<uint32_t> codes;
    for (const auto& glyph : layout["glyphs"]) codes.insert(glyph[0].get<uint32_t>());
    // The space has no outline but still needs its entry, for the advance.
    for (uint32_t expected : {0x41u, 0x20u, 0xE9u, 0xD7u}) EXPECT_TRUE(codes.contains(expected)) << expected;
    EXPECT_FALSE(codes.contains(0x1FA99u));  // the label face has no coin
    bool closerAV = false;
    // A kerning entry is first, second, amount; 0x41 and 0x56 are A and V, and a negative amount
    // draws them together.
    for (const auto& pair : layout["kerning"]) closerAV = closerAV || (pair[0] == 0x41 && pair[1] == 0x56 && pair[2] < 0);
    EXPECT_TRUE(closerAV);

    // The emoji atlas holds what the faces lack: the coin, not the sign.
    const Outcome emoji = Bake("glyphs " + Quoted(COOKING_EMOJI_FONT) + " 32 " + Quoted(root / "characters.txt") + " " +
                               Quoted(root / "out/Emoji") + " --except " + Quoted(COOKING_LABEL_FONT));
    ASSERT_EQ(emoji.status, 0) << emoji.errors;
    const nlohmann::json pictures = Read(root / "out/Emoji.json");
    // A colour bitmap face is not scalable, so the baker keeps its pictures and makes no distance
    // field.
    EXPECT_FALSE(pictures["distanceField"].get<bool>());
    ASSERT_EQ(pictures["glyphs"].size(), 1u);
    EXPECT_EQ(pictures["glyphs"][0][0], 0x1FA99);
}

// The PNG's colour type (IHDR byte 9): 3 is a palette.
int PngColourType(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // The signature takes 8 bytes and the chunk's length and type 8 more, so IHDR byte 9 is at 8 +
    // 8 + 9 = 25, the last of these 26. A file too short to reach it leaves a zero there, which is
    // not a palette.
    std::string head(26, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    return static_cast<unsigned char>(head[25]);
}

TEST_F(AtlasBakerTest, PagesAreStoredWithAPaletteThatKeepsEveryDistanceOfAGlyphPage) {
    Write(root / "characters.txt", "U+00E9\n");
    ASSERT_EQ(Bake("glyphs " + Quoted(COOKING_LABEL_FONT) + " 32 " + Quoted(root / "characters.txt") + " " +
                   Quoted(root / "out/Label") + " --latin").status, 0);
    EXPECT_EQ(PngColourType(root / "out/Label.png"), 3);
    const auto glyphs = ReadPng(root / "out/Label.png");
    ASSERT_TRUE(glyphs);
    std::set<int> alphas;
    bool whiteOrClear = true;
    for (const engine::Color32 pixel : glyphs->pixels) {
        alphas.insert(pixel.a);
        whiteOrClear = whiteOrClear && (pixel.a == 0 || (pixel.r == 255 && pixel.g == 255 && pixel.b == 255));
    }
    EXPECT_TRUE(whiteOrClear);
    // White at all 256 alphas just fills a palette of 256 entries, so no steps need to be merged
    // to fit.
    EXPECT_GT(alphas.size(), 100u) << "the distance field keeps its steps";

    // A page of more colours than a palette holds comes close to its picture: a flag's red disc on white.
    Write(root / "Flags.json", R"({"name":"Flags","sprites":[{"name":"flag_jpn","width":256,"height":192,"emoji":"🇯🇵"},
        {"name":"food","width":256,"height":256,"emoji":"🍔"}]})");
    ASSERT_EQ(Bake("sprites " + Quoted(COOKING_EMOJI_FONT) + " " + Quoted(root / "Flags.json") + " " +
                   Quoted(root / "out/Flags")).status, 0);
    EXPECT_EQ(PngColourType(root / "out/Flags.png"), 3);
    const auto page = ReadPng(root / "out/Flags.png");
    ASSERT_TRUE(page);
    const nlohmann::json layout = Read(root / "out/Flags.json");
    const auto& rect = layout["sprites"]["flag_jpn"];  // x, y from the bottom, width, height
    const int cx = rect[0].get<int>() + rect[2].get<int>() / 2;
    // The layout counts y from the bottom and the pixels run from the top row. On a page 300 high,
    // a rectangle at y 2 and 192 high has its centre at row 300 - 98 = 202.
    const int cy = page->height - (rect[1].get<int>() + rect[3].get<int>() / 2);
    const engine::Color32 centre = page->pixels[static_cast<size_t>(cy * page->width + cx)];
    EXPECT_GT(centre.r, 180);
    EXPECT_LT(centre.g, 60);
    EXPECT_EQ(centre.a, 255);
}

TEST_F(AtlasBakerTest, TheAppIconIsTheMarkOnAWhiteCardOverTheCreamBackdropFullBleed) {
    const Outcome outcome = Bake("icon " + Quoted(COOKING_EMOJI_FONT) + " '🍳' 192 " + Quoted(root / "icon.png"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto icon = ReadPng(root / "icon.png");
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->width, 192);
    ASSERT_EQ(icon->height, 192);
    const auto at = [&](int x, int y) { return icon->pixels[static_cast<size_t>(y * icon->width + x)]; };
    const auto rgba = [](engine::Color32 c) { return std::array<int, 4>{c.r, c.g, c.b, c.a}; };
    // Opaque cream in the corners and outside the card, white on the card's rim inside.
    for (const auto& [x, y] : {std::pair{0, 0}, {191, 191}, {96, 10}, {10, 96}})
        EXPECT_EQ(rgba(at(x, y)), (std::array<int, 4>{0xFF, 0xF4, 0xE0, 255})) << x << "," << y;
    // At 192 pixels the card runs from 38.4 to 153.6 and the mark's longer side from 57 to 133, so
    // these points fall on the white between them.
    for (const auto& [x, y] : {std::pair{96, 45}, {45, 96}, {140, 140}})
        EXPECT_EQ(rgba(at(x, y)), (std::array<int, 4>{255, 255, 255, 255})) << x << "," << y;
    // The mark in the middle: the pan's dark iron or the egg's yolk, not the card.
    int marked = 0;
    // This square of 72 * 72 pixels lies within the mark's extent. The white card passes neither
    // test, so what is counted is the mark.
    for (int y = 60; y < 132; ++y)
        for (int x = 60; x < 132; ++x) marked += at(x, y).r < 200 || at(x, y).b < 120;
    EXPECT_GT(marked, 500);
    // Below 16 pixels the baker refuses before it opens the font.
    EXPECT_NE(Bake("icon " + Quoted(COOKING_EMOJI_FONT) + " '🍳' 8 " + Quoted(root / "tiny.png")).status, 0);
}

}  // namespace
