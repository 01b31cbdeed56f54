// The windowed loop under SDL's offscreen video driver, driven through pushed system events.

#include "app/window_run.h"
#include "game/level/main_game_mgr.h"
#include "game/level/player_controller.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        data = fs::temp_directory_path() /
               (std::string("cooking_window_run_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data);
        MainGameMgr::ResetProcessState();
        const CommandLineResult parsed = ParseCommandLine(
            {"--fixed-step", "--window", "270x480", "--autoplay=perfect", "--seed", "3", "--data-dir", data.string()});
        ASSERT_TRUE(parsed.options) << parsed.error;
        options = *parsed.options;
        std::string error;
        window = engine::GlWindow::Open({.width = 270, .height = 480}, error);
        ASSERT_TRUE(window) << error;
        session = GameSession::Start(options, report, error);
        ASSERT_TRUE(session) << error;
        run = std::make_unique<WindowRun>(*session, *window, options);
    }
    void TearDown() override {
        run.reset();
        session.reset();
        fs::remove_all(data);
    }

    static void Push(Uint32 type, SDL_WindowEventID what = SDL_WINDOWEVENT_NONE) {
        SDL_Event event{};
        event.type = type;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    std::string SavedPrefs() const {
        std::ostringstream text;
        text << std::ifstream(data / "prefs.json").rdbuf();
        return text.str();
    }

    fs::path data;
    CommandLine options;
    std::ostringstream report;
    std::unique_ptr<engine::GlWindow> window;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<WindowRun> run;
};

TEST_F(WindowRunTest, LosingFocusStandsTheLevelStillAndSavesThePreferencesUntilFocusReturns) {
    engine::World& world = session->GetWorld();
    for (int i = 0; i < 600 && !(MainGameMgr::Instance() && MainGameMgr::Instance()->State() == GameState::Play); ++i)
        ASSERT_TRUE(run->Frame());
    ASSERT_EQ(MainGameMgr::Instance()->State(), GameState::Play);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(run->Frame());
    const PlayerController* player = PlayerController::Instance();
    ASSERT_TRUE(player);

    world.GetPrefs().SetInt("probe", 7);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    const int frame = world.GetTime().frameCount;
    const float time = world.GetTime().time;
    const glm::vec3 position = player->GetTransform().Position();
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(run->Frame());
    EXPECT_TRUE(world.ApplicationPaused());
    EXPECT_EQ(world.GetTime().frameCount, frame);
    EXPECT_EQ(world.GetTime().time, time);
    EXPECT_EQ(player->GetTransform().Position(), position);
    EXPECT_NE(SavedPrefs().find("\"probe\": 7"), std::string::npos) << SavedPrefs();

    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(run->Frame());
    EXPECT_FALSE(world.ApplicationPaused());
    EXPECT_EQ(world.GetTime().frameCount, frame + 1);
    // A fixed step: the frame is the headless 1/60 s, however long the pause lasted.
    EXPECT_FLOAT_EQ(world.GetTime().deltaTime * 60.0f, world.GetTime().timeScale);
    EXPECT_GT(player->GetTransform().Position().z, position.z);
}

TEST_F(WindowRunTest, ClosingTheWindowSavesThePreferencesAndEndsTheRunCleanly) {
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(run->Frame());
    session->GetWorld().GetPrefs().SetInt("probe", 9);
    Push(SDL_QUIT);
    EXPECT_FALSE(run->Frame());
    EXPECT_EQ(session->Finish(), 0);
    EXPECT_NE(SavedPrefs().find("\"probe\": 9"), std::string::npos) << SavedPrefs();
}

}  // namespace
