/*
 * Writes small files into a temporary folder and checks which paths Resources turns into text. The
 * fixture makes the assets subfolder the root, so a file written beside it counts as outside and
 * must not be found.
 */
#include "engine/core/resources.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        fs::create_directories(base / "assets" / "MapPattern");
        resources.SetRoot(base / "assets");
    }

    // The path is relative to base, not to the assets root, so a test can also place files outside
    // the assets. Binary mode keeps \r\n unchanged on every platform.
    void Write(const fs::path& path, const std::string& text) { std::ofstream(base / path, std::ios::binary) << text; }

    test_support::TempFolder folder{"resources"};
    // Must stay declared after folder: members initialise in declaration order and this one reads
    // folder.Path().
    const fs::path base = folder.Path();
    Resources resources;
};

TEST_F(ResourcesTest, APathFindsItsFileWithOrWithoutTheExtension) {
    Write("assets/DishDatabase.json", "{\"dishes\": []}");
    Write("assets/RandomName.txt", "Ana\nBo\n");
    Write("assets/MapPattern/Pattern1.csv", "a,b\r\n1,2\r\n");
    // With both Exact and Exact.json present, the name as given wins over one with an added
    // extension.
    Write("assets/Exact", "no extension");
    Write("assets/Exact.json", "with extension");
    struct Case {
        const char* path;
        const char* text;
    };
    for (const Case c : {Case{"DishDatabase", "{\"dishes\": []}"}, Case{"DishDatabase.json", "{\"dishes\": []}"},
                         Case{"RandomName", "Ana\nBo\n"}, Case{"MapPattern/Pattern1", "a,b\r\n1,2\r\n"},
                         Case{"Exact", "no extension"}}) {
        SCOPED_TRACE(c.path);
        const auto text = resources.LoadText(c.path);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.text);  // read as it is, line ends included
    }
}

TEST_F(ResourcesTest, MissingFoldersAndPathsOutsideTheAssetsFindNothing) {
    Write("secret.json", "outside");
    Write("assets/MapPattern/Pattern1.csv", "a");
    const std::string absolute = (base / "secret.json").string();
    // From the assets root, both ../secret and MapPattern/../../secret lead to secret.json in
    // base.
    for (const std::string& path :
         std::vector<std::string>{"Missing", "MapPattern", "", "../secret", "MapPattern/../../secret", absolute}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(resources.Resolve(path));
        EXPECT_FALSE(resources.LoadText(path));
    }
    EXPECT_FALSE(Resources().LoadText("MapPattern/Pattern1"));  // no assets folder at all
}

}  // namespace
