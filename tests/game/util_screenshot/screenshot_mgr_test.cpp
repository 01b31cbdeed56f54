/*
 * Checks that pressing Space makes a screenshot helper write a numbered PNG of the frame, and that
 * a failed write does not use up a number. The fixture builds a world with a small screen, a
 * tagged main camera and a painter that changes the background in LateUpdate. Each test adds a
 * helper, presses Space and steps the world, then looks for the files under the scratch home
 * folder.
 */
#include "game/util/screenshot_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "tests/game/util_screenshot/screenshot_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::Color32;

namespace {

constexpr int kShotWidth = 8;
constexpr int kShotHeight = 4;

// Paints the camera's background late in each frame, after the helpers' Update.
struct LatePainter : engine::Component {
    engine::Camera* camera = nullptr;
    std::vector<glm::vec4> colors;
    // Index of the colour for the coming frame; once it reaches the end of the list, the
    // background keeps the last colour set.
    size_t next = 0;
    void LateUpdate() override {
        if (next < colors.size()) camera->SetBackgroundColor(colors[next++]);
    }
};

template <class Helper>
class ScreenShotMgrTest : public ::testing::Test {
protected:
    ScreenShotMgrTest() {
        world.GetInput().SetScreen(kShotWidth, kShotHeight, 96.0f);
        engine::GameObject& cameraObject = world.CreateGameObject("Main Camera");
        cameraObject.SetTag(engine::Camera::kMainCameraTag);
        camera = &cameraObject.AddComponent<engine::Camera>();
        painter = &cameraObject.AddComponent<LatePainter>();
        painter->camera = camera;
    }

    Helper& AddHelper(SpecialFolder folder, const std::string& pathName) {
        // The scope stays open until the return, so both fields are set before it closes.
        engine::World::BuildScope build(world);
        Helper& helper = world.CreateGameObject("ScreenShot").AddComponent<Helper>();
        helper.SpecialFolderPath = folder;
        helper.PathName = pathName;
        return helper;
    }
    void PressSpaceAndStep() {
        world.GetInput().PressKey(engine::KeyCode::Space);
        world.Step();
    }

    // Declared before the world, so $HOME is redirected before the world is built and the folder
    // is removed only after the world is gone.
    ScratchHome home;
    engine::World world;
    engine::Camera* camera = nullptr;
    LatePainter* painter = nullptr;
};

using Helpers = ::testing::Types<ScreenShotMgr, ScrenShotMgr>;
TYPED_TEST_SUITE(ScreenShotMgrTest, Helpers);

struct FolderCase {
    SpecialFolder folder;
    std::string pathName;
    fs::path underHome;  // where the files land
};

TYPED_TEST(ScreenShotMgrTest, PressesInThreeFramesWriteNumberedFilesOfEachFinishedFrame) {
    // The path name is joined to the folder as plain text: "Shots" gives "PicturesShots", and only
    // a leading slash, as in "/Kitchen", makes a subfolder.
    const FolderCase cases[] = {
        {SpecialFolder::Desktop, "", "Desktop"},
        {SpecialFolder::Desktop, "/Kitchen", "Desktop/Kitchen"},
        {SpecialFolder::MyPictures, "Shots", "PicturesShots"},
        {SpecialFolder::UserProfile, "/", ""},
    };
    const std::vector<glm::vec4> colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0.2f, 0.4f, 0.6f, 1}};
    // The colours scaled to bytes: 0.2 * 255 = 51, 0.4 * 255 = 102, 0.6 * 255 = 153.
    const Color32 expected[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {51, 102, 153, 255}};
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.underHome.string());
        const fs::path folder = this->home.Path() / c.underHome;
        fs::create_directories(folder);
        // Helpers of earlier cases stay in the world, so each case checks its files before the
        // next one presses Space again.
        this->AddHelper(c.folder, c.pathName);
        this->painter->colors = colors;
        this->painter->next = 0;
        for (int press = 0; press < 3; ++press) this->PressSpaceAndStep();

        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            const auto png = ReadPng(folder / ("ScreenShotImage" + std::to_string(n) + ".png"));
            ASSERT_TRUE(png);
            EXPECT_EQ(png->width, kShotWidth);
            EXPECT_EQ(png->height, kShotHeight);
            for (const Color32 pixel : png->pixels) ASSERT_EQ(pixel, expected[n - 1]);
        }
        EXPECT_FALSE(fs::exists(folder / "ScreenShotImage4.png"));
    }
}

TYPED_TEST(ScreenShotMgrTest, AFileThatCannotBeWrittenKeepsItsNumber) {
    this->AddHelper(SpecialFolder::Desktop, "/Missing");
    const fs::path folder = this->home.Path() / "Desktop" / "Missing";
    engine::LogCapture log;
    this->PressSpaceAndStep();
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    // rfind with position 0 matches only at the start, so this tests the message's prefix.
    EXPECT_EQ(log.Entries()[0].message.rfind("The screenshot " + (folder / "ScreenShotImage1.png").string(), 0), 0u);

    // The same helper tries again now that its folder exists, and must reuse number 1.
    fs::create_directories(folder);
    this->PressSpaceAndStep();
    EXPECT_TRUE(fs::exists(folder / "ScreenShotImage1.png"));
    EXPECT_FALSE(fs::exists(folder / "ScreenShotImage2.png"));
}

}  // namespace
