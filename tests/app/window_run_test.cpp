// The windowed loop under SDL's offscreen video driver, driven through pushed system events.

#include "app/window_run.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "game/level/player_controller.h"
#include "tests/app/window_session_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Each test starts from a fixed-step, seeded, self-playing session, so the frames it counts don't
// depend on the wall clock. The run is built on the base fixture's session, window and events.
class WindowRunTest : public WindowSessionFixture {
protected:
    void SetUp() override {
        StartSession(270, 480, {"--fixed-step", "--autoplay=perfect", "--seed", "3"});
        // An ASSERT inside StartSession leaves only StartSession, so the failure is checked here
        // before pointers that may still be null are dereferenced.
        if (!HasFatalFailure()) run = std::make_unique<WindowRun>(*session, *window, *events, options);
    }
    void TearDown() override {
        // The run goes first, because the base TearDown destroys the session, window and events it
        // was built on.
        run.reset();
        WindowSessionFixture::TearDown();
    }

    // `what` matters for SDL_WINDOWEVENT; a quit leaves it at none. SDL copies the event into its
    // queue, where the next Frame() finds it.
    static void Push(Uint32 type, SDL_WindowEventID what = SDL_WINDOWEVENT_NONE) {
        SDL_Event event{};
        event.type = type;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    // Reads the file anew on each call; a missing file gives an empty string, so the caller's
    // search fails.
    std::string SavedPrefs() const {
        std::ostringstream text;
        text << std::ifstream(dataFolder->Path() / "prefs.json").rdbuf();
        return text.str();
    }

    std::unique_ptr<WindowRun> run;
};

TEST_F(WindowRunTest, LosingFocusStandsTheLevelStillAndSavesThePreferencesUntilFocusReturns) {
    engine::World& world = session->GetWorld();
    // Ends on Play or after 600 frames, which are ten seconds of 1/60 s steps; the check below
    // tells which.
    for (int i = 0; i < 600 && !(MainGameMgr::Instance() && MainGameMgr::Instance()->State() == GameState::Play); ++i)
        ASSERT_TRUE(run->Frame());
    ASSERT_EQ(MainGameMgr::Instance()->State(), GameState::Play);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(run->Frame());
    const PlayerController* player = PlayerController::Instance();
    ASSERT_TRUE(player);

    // Nothing in the test saves this value itself, so finding it in the file shows that losing
    // focus wrote it.
    world.GetPrefs().SetInt("probe", 7);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    // The event is only queued so far. These values belong to the last frame before the pause, and
    // must stay exactly equal, since no step may run.
    const int frame = world.GetTime().frameCount;
    const float time = world.GetTime().time;
    const glm::vec3 position = player->GetTransform().Position();
    // A paused Frame() still returns true; false would mean the run has ended.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(run->Frame());
    EXPECT_TRUE(world.ApplicationPaused());
    EXPECT_EQ(world.GetTime().frameCount, frame);
    EXPECT_EQ(world.GetTime().time, time);
    EXPECT_EQ(player->GetTransform().Position(), position);
    EXPECT_NE(SavedPrefs().find("\"probe\": 7"), std::string::npos) << SavedPrefs();

    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(run->Frame());
    EXPECT_FALSE(world.ApplicationPaused());
    // One frame only: the twenty paused calls are not caught up afterwards.
    EXPECT_EQ(world.GetTime().frameCount, frame + 1);
    // A fixed step: the frame is the headless 1/60 s, however long the pause lasted.
    EXPECT_FLOAT_EQ(world.GetTime().deltaTime * 60.0f, world.GetTime().timeScale);
    EXPECT_GT(player->GetTransform().Position().z, position.z);
}

TEST_F(WindowRunTest, NoMoreThanTheFrameJustShownIsLeftForTheDriverToFinish) {
    // The frame before the one just shown has been waited for; without that a fast loop queues
    // frames to the driver without end, and the run's memory grows with them.
    for (int i = 0; i < 120; ++i) {
        ASSERT_TRUE(run->Frame());
        // Checked after each frame, so a queue that grows and drains again is caught too.
        ASSERT_LE(run->FramesInFlight(), 1) << "frame " << i;
    }
}

TEST_F(WindowRunTest, TheLogSaysOnceWhenTheFirstFrameIsDrawnAndShown) {
    // The start-up benchmark times the game to this line.
    engine::LogCapture log;
    // Counts afresh at each call, so the same lambda serves before and after the later frames.
    const auto told = [&] {
        return std::count_if(log.Entries().begin(), log.Entries().end(), [](const engine::LogEntry& entry) {
            return entry.level == engine::LogLevel::Info && entry.message.starts_with(WindowRun::kFirstFrameShown);
        });
    };
    ASSERT_TRUE(run->Frame());
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(run->FramesInFlight(), 0) << "the line comes once the frame is drawn";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(run->Frame());
    EXPECT_EQ(told(), 1);
}

TEST_F(WindowRunTest, AShaderTheDriverRejectsEndsTheRunWithTheDriversMessageAndStatusOne) {
    // The shaders are taken when a run is constructed, so SetUp's run is dropped and another built
    // while the edit is in place.
    run.reset();
    engine::SetShaderSourceEdit([](std::string_view program, std::string& source) {
        if (program == "mesh/cutout") source += "this is no shader\n";
    });
    // Listening starts before the run is built, so an error logged during construction is caught
    // as well.
    engine::LogCapture log;
    run = std::make_unique<WindowRun>(*session, *window, *events, options);
    // Taken away before any check can leave the test, so that later tests get their shaders
    // unedited.
    engine::SetShaderSourceEdit({});
    EXPECT_FALSE(run->Frame());
    EXPECT_EQ(session->Finish(), 1);
    const auto said = std::find_if(log.Entries().begin(), log.Entries().end(), [](const engine::LogEntry& entry) {
        return entry.level == engine::LogLevel::Error && entry.message.starts_with("The game cannot draw: The mesh/cutout");
    });
    ASSERT_NE(said, log.Entries().end());
    // The driver's own words follow the shader's name.
    EXPECT_GT(said->message.size(), std::string_view("The game cannot draw: The mesh/cutout vertex shader does not compile: ").size());
    // The run gives up before the world takes its first step.
    EXPECT_EQ(session->GetWorld().GetTime().frameCount, 0);
}

TEST_F(WindowRunTest, ClosingTheWindowSavesThePreferencesAndEndsTheRunCleanly) {
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(run->Frame());
    session->GetWorld().GetPrefs().SetInt("probe", 9);
    Push(SDL_QUIT);
    // Unlike lost focus, a quit makes the very frame that sees it return false. The preferences
    // are read only after Finish().
    EXPECT_FALSE(run->Frame());
    EXPECT_EQ(session->Finish(), 0);
    EXPECT_NE(SavedPrefs().find("\"probe\": 9"), std::string::npos) << SavedPrefs();
}

}  // namespace
