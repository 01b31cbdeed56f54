/*
 * Drives ScreenShotTest through a real world: the space key is pressed, one frame is stepped and
 * the PNG left in a scratch folder is decoded and compared. The tests cover the pixels and size of
 * the picture, the render targets that must be back in place afterwards, and the error logged when
 * no camera is set. The screen is 6 x 5, a size that no other render target here shares.
 */
#include "game/util/screenshot_test.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "tests/game/util_screenshot/screenshot_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using engine::Color32;

namespace {

constexpr int kWidth = 6;
constexpr int kHeight = 5;

class ScreenShotTestTest : public ::testing::Test {
protected:
    ScreenShotTestTest() : world(Config(home.Path())) {
        world.GetInput().SetScreen(kWidth, kHeight, 96.0f);
        camera = &world.CreateGameObject("Camera").AddComponent<engine::Camera>();
        engine::World::BuildScope build(world);
        helper = &world.CreateGameObject("ScreenShot").AddComponent<ScreenShotTest>();
        helper->m_mainCamera = camera;
    }
    static engine::WorldConfig Config(const fs::path& scratch) {
        engine::WorldConfig config;
        // The path has no trailing separator, so the file name runs straight on from "Data" and
        // the picture lands beside that folder, directly in the scratch home.
        config.dataDir = scratch / "Data";
        return config;
    }
    // The data folder's path and the file name are joined as they stand.
    fs::path ShotFile() const { return home.Path() / "DataTestScreenShot.png"; }
    void PressSpaceAndStep() {
        world.GetInput().PressKey(engine::KeyCode::Space);
        world.Step();
    }

    // Must stay declared before the world: its path is needed to configure the world, and its
    // folder is removed only after the world is destroyed.
    ScratchHome home;
    engine::World world;
    engine::Camera* camera = nullptr;
    ScreenShotTest* helper = nullptr;
};

struct BackgroundCase {
    glm::vec4 background;
    bool removeBackground;
    Color32 saved;
};

TEST_F(ScreenShotTestTest, TheSavedPictureIsTheCamerasBackgroundWithOnlyTheKeyColourCleared) {
    // The key colour has to match exactly, alpha included: opaque magenta stays, and so does a
    // blue of 0.996, which is stored as 254 instead of 255. The same file is rewritten for each
    // case.
    const BackgroundCase cases[] = {
        {{1, 0, 1, 0}, true, {0, 0, 0, 0}},
        {{1, 0, 1, 0}, false, {255, 0, 255, 0}},
        {{1, 0, 1, 1}, true, {255, 0, 255, 255}},
        {{1, 0, 0.996f, 0}, true, {255, 0, 254, 0}},
        {{0.2f, 0.4f, 0.6f, 1}, true, {51, 102, 153, 255}},
    };
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.background.z << " " << c.background.w << " " << c.removeBackground);
        camera->SetBackgroundColor(c.background);
        helper->m_removeBackground = c.removeBackground;
        PressSpaceAndStep();
        const auto png = ReadPng(ShotFile());
        ASSERT_TRUE(png);
        EXPECT_EQ(png->width, kWidth);
        EXPECT_EQ(png->height, kHeight);
        for (const Color32 pixel : png->pixels) ASSERT_EQ(pixel, c.saved);
        EXPECT_EQ(camera->TargetTexture(), nullptr);
        EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
    }
}

TEST_F(ScreenShotTestTest, TheCamerasOwnTargetAndTheActiveTargetAreKept) {
    const auto own = std::make_shared<engine::RenderTexture>(2, 2);
    const auto active = std::make_shared<engine::RenderTexture>(3, 3);
    camera->SetTargetTexture(own);
    engine::RenderTexture::SetActive(active);
    PressSpaceAndStep();
    EXPECT_EQ(camera->TargetTexture(), own);
    EXPECT_EQ(engine::RenderTexture::Active(), active);
    // The active target is shared by the whole process, so it is cleared before the assertion
    // below can end the test early.
    engine::RenderTexture::SetActive(nullptr);
    const auto png = ReadPng(ShotFile());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, kWidth) << "the shot is of the screen's size, not the camera's own target";
}

TEST_F(ScreenShotTestTest, WithoutACameraNothingIsSaved) {
    helper->m_mainCamera = nullptr;
    engine::LogCapture log;
    PressSpaceAndStep();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ScreenShotTest] - no camera to take TestScreenShot with"));
    EXPECT_FALSE(fs::exists(ShotFile()));
}

}  // namespace
