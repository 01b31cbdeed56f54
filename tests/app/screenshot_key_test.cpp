// The Space key in a window saves the frame the player sees, through a real key event.

#include "app/window_run.h"
#include "tests/app/window_session_fixture.h"
#include "tests/game/util_screenshot/screenshot_files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

class ScreenShotKeyTest : public WindowSessionFixture {
protected:
    ScratchHome home;  // the screenshots land in its Pictures folder
};

TEST_F(ScreenShotKeyTest, SpaceSavesTheDrawnFrameThatTheCaptureOfThatFrameShows) {
    // Any frame of the run; one in the level shows the most.
    constexpr int kFrame = 240;
    const fs::path shots = home.Path() / "captures";
    fs::create_directories(home.Path() / "Pictures");
    fs::create_directories(shots);
    StartSession(270, 480, {"--fixed-step", "--autoplay=perfect", "--seed", "3", "--capture-dir", shots.string(),
                            "--capture-frames", std::to_string(kFrame)});
    ASSERT_FALSE(HasFatalFailure());
    WindowRun run(*session, *window, *events, options);
    while (session->GetWorld().GetTime().frameCount < kFrame - 1) ASSERT_TRUE(run.Frame());
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&press);
    ASSERT_TRUE(run.Frame());
    ASSERT_EQ(session->GetWorld().GetTime().frameCount, kFrame);

    const auto screenshot = ReadPng(home.Path() / "Pictures" / "ScreenShotImage1.png");
    const auto capture = ReadPng(shots / ("frame-" + std::to_string(kFrame) + ".png"));
    ASSERT_TRUE(screenshot);
    ASSERT_TRUE(capture);
    // The window's drawn picture at its drawing size, not the logical screen's plain colours.
    EXPECT_EQ(screenshot->width, 270);
    EXPECT_EQ(screenshot->height, 480);
    EXPECT_TRUE(screenshot->pixels == capture->pixels);
    std::set<uint32_t> colours;
    for (const engine::Color32 pixel : screenshot->pixels)
        colours.insert(static_cast<uint32_t>(pixel.r) << 16 | static_cast<uint32_t>(pixel.g) << 8 | pixel.b);
    EXPECT_GT(colours.size(), 500u);
    EXPECT_FALSE(fs::exists(home.Path() / "Pictures" / "ScreenShotImage2.png"));
}

}  // namespace
