// The bot at work over whole levels: what it costs a frame.

#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/level/main_game_mgr.h"
#include "tests/e2e/game_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

class AutoplayBotTest : public GameFixture {
protected:
    // Plays two levels from the loaded one; the bot's allocations while steering, once each
    // level is learned.
    long SteeringAllocations(int& steeringFrames) {
        // A level's first two frames of play put the finger down, then learn the door pairs,
        // the recipe and the way through the patterns; every later one only reads.
        constexpr int kLearningFrames = 2;
        long botAllocations = 0;
        int levelsSeen = 0;
        int lastLevel = -1;
        int playedFrames = 0;
        for (int frame = 0; frame < 60 * 60 && levelsSeen < 3; ++frame) {
            if (world->SceneLoadCount() != lastLevel) {
                lastLevel = world->SceneLoadCount();
                ++levelsSeen;
                playedFrames = 0;
            }
            const MainGameMgr* game = MainGameMgr::Instance();
            const bool playing = game && game->State() == GameState::Play;
            const long before = AllocationsOnThisThread();
            bot->BeforeFrame(*world);
            if (playing && ++playedFrames > kLearningFrames) {
                botAllocations += AllocationsOnThisThread() - before;
                ++steeringFrames;
            }
            world->Step();
        }
        EXPECT_EQ(levelsSeen, 3);  // two levels played to their end
        return botAllocations;
    }
};

TEST_F(AutoplayBotTest, SteeringThroughTwoLevelsAllocatesNothingOnceALevelIsLearned) {
    StartWorld("MainGame");
    int steeringFrames = 0;
    EXPECT_EQ(SteeringAllocations(steeringFrames), 0);
    EXPECT_GT(steeringFrames, 200);
}

// Later levels, where the bot steers around the obstacles of the map patterns too.
TEST_F(AutoplayBotTest, SteeringAroundObstaclesAllocatesNothingOnceALevelIsLearned) {
    StartWorld("MainGame");
    Kavo::Singleton<PlayerDataMgr>::Instance().SetMapLevel(12);
    world->LoadSceneNow("MainGame");
    int steeringFrames = 0;
    EXPECT_EQ(SteeringAllocations(steeringFrames), 0);
    EXPECT_GT(steeringFrames, 200);
}

}  // namespace
