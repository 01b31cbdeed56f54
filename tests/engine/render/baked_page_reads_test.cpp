// Baked pages read ahead on other threads: a load takes what the read found, exactly what it
// would have read itself, once; reads dropped or taken leave later loads to read the files.

#include "engine/render/baked_page.h"
#include "engine/render/texture2d.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

class BakedPageReadsTest : public ::testing::Test {
protected:
    ~BakedPageReadsTest() override { DropBakedPagesReadAhead(); }

    // Page.json and its 2 x 2 picture, every pixel of this colour.
    std::filesystem::path WritePage(glm::vec4 color) {
        Texture2D picture(2, 2);
        picture.SetPixels(std::vector<glm::vec4>(4, color));
        WritePicture(picture.EncodeToPNG());
        std::ofstream(folder.Path() / "Page.json") << nlohmann::json{{"page", "Page.png"}, {"width", 2}, {"height", 2}}.dump();
        return folder.Path() / "Page.json";
    }
    void WritePicture(const std::vector<uint8_t>& bytes) {
        std::ofstream(folder.Path() / "Page.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    test_support::TempFolder folder{"baked-page-reads"};
};

TEST_F(BakedPageReadsTest, ALoadTakesWhatTheReadAheadFoundThePageOrItsFault) {
    const std::filesystem::path layout = WritePage({1, 0, 0, 1});
    // The same layout spelled another way is the same read.
    ReadBakedPagesAhead({folder.Path() / "." / "Page.json"});
    std::string error;
    const std::optional<BakedPage> page = LoadBakedPage(layout, error);
    ASSERT_TRUE(page) << error;
    EXPECT_EQ(page->texture->GetPixel32(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(page->layout["page"], "Page.png");

    WritePicture({0x89, 'P', 'N', 'G', 1, 2, 3});
    std::string direct;
    EXPECT_FALSE(LoadBakedPage(layout, direct));
    ReadBakedPagesAhead({layout});
    std::string ahead;
    EXPECT_FALSE(LoadBakedPage(layout, ahead));
    EXPECT_FALSE(direct.empty());
    EXPECT_EQ(ahead, direct);
}

TEST_F(BakedPageReadsTest, AReadIsTakenOnceAndADroppedOneIsForgotten) {
    const std::filesystem::path layout = WritePage({1, 0, 0, 1});
    ReadBakedPagesAhead({layout});
    std::string error;
    ASSERT_TRUE(LoadBakedPage(layout, error)) << error;
    WritePage({0, 0, 1, 1});
    const std::optional<BakedPage> again = LoadBakedPage(layout, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->texture->GetPixel32(0, 0), (Color32{0, 0, 255, 255})) << "the second load reads the file";

    ReadBakedPagesAhead({layout});
    DropBakedPagesReadAhead();
    WritePage({0, 1, 0, 1});
    const std::optional<BakedPage> afterDrop = LoadBakedPage(layout, error);
    ASSERT_TRUE(afterDrop) << error;
    EXPECT_EQ(afterDrop->texture->GetPixel32(0, 0), (Color32{0, 255, 0, 255}));
}

}  // namespace
