/*
 * A game level, played by a bot, is drawn into the offscreen window and judged by two costs:
 * allocations made while drawing, and draw calls. SetUp builds a second world, `level`, beside the
 * fixture's own; PlayAndDraw then lets the bot act, steps that world and has the fixture's
 * renderer draw it, frame after frame.
 */
#include "offscreen_fixture.h"

#include "app/autoplay_bot.h"
#include "engine/core/log.h"
#include "game/core/shuffle_utility.h"
#include "game/level/main_game_mgr.h"
#include "game/scenes/game_content.h"
#include "tests/support/allocation_counter.h"

#include <filesystem>
#include <unistd.h>

namespace {

// A level of the game, played by the perfect bot, drawn with its baked art.
class LevelFrameTest : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        engine::Log::SetConsoleEnabled(false);
        MainGameMgr::ResetProcessState();
        Kavo::Utils::ShuffleUtility::ResetForTests(1);
        std::filesystem::remove_all(m_data);
        engine::WorldConfig config;
        config.assetsDir = COOKING_TEST_ASSETS;
        config.dataDir = m_data;
        config.bakedDir = COOKING_TEST_BAKED;
        level.emplace(config);
        level->GetInput().SetScreen(kWidth, kHeight, 160.0f);
        RegisterGameContent(*level);
        level->LoadSceneNow("MainGame");
    }
    void TearDown() override {
        // The level is destroyed before the folder its dataDir names is removed, so no files
        // vanish from under a live world.
        level.reset();
        std::filesystem::remove_all(m_data);
        engine::Log::SetConsoleEnabled(true);
    }

    // Plays and draws frames; the allocations made while drawing them.
    long PlayAndDraw(int frames) {
        long drawing = 0;
        for (int step = 0; step < frames; ++step) {
            bot.BeforeFrame(*level);
            level->Step();
            const long before = AllocationsOnThisThread();
            renderer->RenderFrame(*level, {0, 0, kWidth, kHeight});
            drawing += AllocationsOnThisThread() - before;
        }
        return drawing;
    }

    // The process id in the name keeps test programs running at the same time out of each other's
    // data.
    const std::filesystem::path m_data = std::filesystem::temp_directory_path() / ("cooking_level_frame_test_" + std::to_string(::getpid()));
    std::optional<engine::World> level;
    AutoplayBot bot{AutoplayMode::Perfect, 1};
};

TEST_F(LevelFrameTest, ARunningLevelDrawsInFewDrawsWithoutAllocating) {
    // The returned count is dropped here, so allocations made while these early frames warm up are
    // allowed; the next 30 frames must make none.
    PlayAndDraw(120);  // the start screen tapped, the chef running towards the door pairs
    EXPECT_EQ(PlayAndDraw(30), 0);
    EXPECT_LE(renderer->LastFrameStats().drawCalls, 30);
    frame.emplace(renderer->ReadViewport());
    Keep();
}

}  // namespace
