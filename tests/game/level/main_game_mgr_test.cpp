/*
 * Runs the level controller through set-up, the recipe draw, its state changes, the fade to the
 * next level and the coin payout, and checks each by its effect on the scene, the stored coins and
 * the log. Most tests load the whole level and step one frame first; the recipe draw uses bare
 * controllers instead. Player actions arrive as events on the bus. Waits are counted in frames
 * derived from the tuned times, so a test can look at the last frame before a change and at the
 * one that brings it.
 */
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cooking/food_manager.h"
#include "game/data/database_manager.h"
#include "game/data/ingredient_database.h"
#include "game/data/player_data_mgr.h"
#include "game/level/final_result_scene.h"
#include "game/level/loading_transition_mgr.h"
#include "game/scenes/boot_tuning.h"
#include "game/scenes/level_recipes.h"
#include "game/scenes/main_game_tuning.h"
#include "game/ui/common_money_anim_ui.h"
#include "game/ui/main_hud.h"
#include "game/ui/ui_mgr.h"
#include "tests/game/level/level_test_world.h"
#include "tests/support/frames.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using namespace level_test;

namespace {

using test_support::Frames;
const int kFadeFrames = Frames(kBootTuning.sceneFadeTime);
const int kFlightFrames = Frames(CommonMoneyAnimUI::kFinishDelay);
const int kHudCountFrames = Frames(kMainGameTuning.hudCoinCountTime);

class MainGameMgrTest : public LevelWorldTest {
protected:
    // A controller of its own with the recipe types and no track, so its lists stay as drawn.
    MainGameMgr& Controller(const std::vector<std::string>& recipes) {
        // The list is filled while the build scope is open, and callers read the drawn recipe as
        // soon as this returns, without stepping the world.
        engine::World::BuildScope build(*world);
        auto& game = world->CreateGameObject("MainGameMgr").AddComponent<MainGameMgr>();
        game.m_allLevelRecipeTypes = recipes;
        return game;
    }
    static std::vector<GameState> States(const EventRecorder& recorder) {
        std::vector<GameState> states;
        // std::get throws if a payload holds another type, so the recorder passed in must listen
        // to the state change event.
        for (const EventData& state : recorder.payloads) states.push_back(std::get<GameState>(state));
        return states;
    }
};

TEST_F(MainGameMgrTest, TheFirstLevelSetsUpPoolsTablesAndCatalogueInThatOrderAndAReloadDoesNot) {
    // The services among them set up while the capture listened, in order of setting up.
    const auto setUps = [](const LogCapture& capture) {
        std::vector<std::string> names;
        for (const engine::LogEntry& entry : capture.Entries())
            for (const char* service : {"PoolManager", "DatabaseManager", "FoodManager"})
                if (entry.message == fmt::format("[Singleton] - \"{0}\" has set up.", service)) names.push_back(service);
        return names;
    };
    LogCapture first;
    LoadLevel();
    EXPECT_EQ(setUps(first), (std::vector<std::string>{"PoolManager", "DatabaseManager", "FoodManager"}));
    EXPECT_EQ(first.Count(LogLevel::Error), 0);
    EXPECT_TRUE(MainGameMgr::m_isInitPool);
    EXPECT_FALSE(Kavo::Singleton<FoodManager>::Instance().GetIngredientsByRecipeID(Game().LevelRecipeType()).empty());
    // The pointer is kept to compare after the reload: the same address shows that the tables were
    // not built a second time.
    const auto tables =
        Kavo::Singleton<Kavo::Database::DatabaseManager>::Instance().GetDatabase<Kavo::Database::IngredientDatabase>();
    ASSERT_NE(tables, nullptr);

    Step();
    LogCapture reload;
    world->LoadSceneNow(Consts::Scene::MainGame);
    EXPECT_TRUE(setUps(reload).empty());
    EXPECT_EQ(
        Kavo::Singleton<Kavo::Database::DatabaseManager>::Instance().GetDatabase<Kavo::Database::IngredientDatabase>(),
        tables);
}

TEST_F(MainGameMgrTest, TheOtherRecipeTypesAreTheOnesNotDrawnInListOrder) {
    const std::vector<std::string> all = LevelRecipeTypes();
    ASSERT_GE(all.size(), 2u);
    std::set<std::string> drawn;
    // Each round draws with a fresh controller. With types A, B, C and B drawn, the others must be
    // A, C. Over the forty rounds each type has to come up at least once; the fixture's fixed seed
    // makes the draws repeat from run to run.
    for (int level = 0; level < 40; ++level) {
        MainGameMgr& game = Controller(all);
        std::vector<std::string> others = all;
        others.erase(std::find(others.begin(), others.end(), game.LevelRecipeType()));
        EXPECT_EQ(game.m_otherRecipeType, others) << game.LevelRecipeType();
        drawn.insert(game.LevelRecipeType());
        engine::Destroy(&game.GetGameObject());
        // Destruction is only pending until the world steps, so this clears the old controller
        // away before the next one is made.
        Step();
    }
    EXPECT_EQ(drawn, std::set<std::string>(all.begin(), all.end()));

    // With nothing to draw from, the recipe falls back to a fixed one and no others are left.
    MainGameMgr& none = Controller({});
    EXPECT_EQ(none.LevelRecipeType(), "rec_hamburger");
    EXPECT_TRUE(none.m_otherRecipeType.empty());
}

// The finish line counts only during Play, and only once.
TEST_F(MainGameMgrTest, TheFlowFinishesOnlyFromPlay) {
    LoadLevel();
    Step();
    EventRecorder states(EGameEventTypes::ON_MAIN_GAME_STATE_CHANGE);
    // Sent while still in Init, so it must neither change the state nor make a dish.
    Send(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE);
    EXPECT_EQ(Game().State(), GameState::Init);
    EXPECT_TRUE(Game().m_finalResultScene->ResultDish().empty());

    TapStart();
    Send(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE);
    EXPECT_EQ(Game().State(), GameState::Finish);
    // No frame is stepped after the event, so the dish has to be made while the event is being
    // sent.
    const std::string dish = Game().m_finalResultScene->ResultDish();
    EXPECT_FALSE(dish.empty());
    Send(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE);
    EXPECT_EQ(Game().State(), GameState::Finish);
    // One entry for each real change: the crossing during Init and the second one after the finish
    // add none.
    EXPECT_EQ(States(states), (std::vector<GameState>{GameState::Play, GameState::Finish}));
}

TEST_F(MainGameMgrTest, NextFadesToTheSceneColourBeforeTheLevelReloads) {
    LoadLevel();
    Step();
    // A reloaded level is in Init just like this one, so the state cannot tell them apart; the
    // instance id can.
    const int firstLevel = Game().GetInstanceID();
    const int loads = world->SceneLoadCount();
    const engine::Image& overlay = *LoadingTransitionMgr::Instance()->m_bg;
    Send(EGameEventTypes::ON_FINISH_UI_CLICK_NEXT_BTN, true);
    // One frame short of the fade's end the overlay is almost opaque and the old scene still
    // stands. The next frame completes the fade and loads the level.
    Step(kFadeFrames - 1);
    EXPECT_EQ(world->SceneLoadCount(), loads);
    EXPECT_LT(overlay.Color().w, 1.0f);
    EXPECT_GT(overlay.Color().w, 0.9f);
    Step();
    EXPECT_EQ(world->SceneLoadCount(), loads + 1);
    EXPECT_NE(Game().GetInstanceID(), firstLevel);
    EXPECT_EQ(Game().State(), GameState::Init);
}

// A second next while the first fades is ignored: the scene reloads once and the fresh level
// stays (the first continuation must not run on a controller that is gone).
TEST_F(MainGameMgrTest, ASecondNextDuringTheFadeIsIgnored) {
    LoadLevel();
    Step();
    const int firstLevel = Game().GetInstanceID();
    const int loads = world->SceneLoadCount();
    Send(EGameEventTypes::ON_FINISH_UI_CLICK_NEXT_BTN, true);
    Step(kFadeFrames / 2);
    Send(EGameEventTypes::ON_FINISH_UI_CLICK_NEXT_BTN, true);
    // Counted from the first event, so a second event that restarted the fade would make the load
    // come too late. Subtracting the half keeps the sum right for an odd count: 15 frames split
    // into 7 and 8.
    Step(kFadeFrames - kFadeFrames / 2);
    EXPECT_EQ(world->SceneLoadCount(), loads + 1);
    const int nextLevel = Game().GetInstanceID();
    EXPECT_NE(nextLevel, firstLevel);
    // Runs well past the load, so that a second one set off late would show in the load count or
    // in the controller's id.
    Step(120);
    EXPECT_EQ(world->SceneLoadCount(), loads + 1);
    EXPECT_EQ(Game().GetInstanceID(), nextLevel);
    EXPECT_EQ(Game().State(), GameState::Init);
}

// An overlay without its image still waits the fade's time and then runs what waits for it.
TEST_F(MainGameMgrTest, WithoutAnOverlayImageNextStillLoadsTheNextLevelAfterTheFadeTime) {
    LoadLevel();
    Step();
    LoadingTransitionMgr::Instance()->m_bg = engine::Ref<engine::Image>();
    const int loads = world->SceneLoadCount();
    Send(EGameEventTypes::ON_FINISH_UI_CLICK_NEXT_BTN, true);
    Step(kFadeFrames - 1);
    EXPECT_EQ(world->SceneLoadCount(), loads);
    Step();
    EXPECT_EQ(world->SceneLoadCount(), loads + 1);
    EXPECT_EQ(Game().State(), GameState::Init);
}

TEST_F(MainGameMgrTest, PlayMoneyAnimCountsTheHudUpAndStoresTheCoinsAtTheEnd) {
    LoadLevel();
    Step();
    auto& store = Kavo::Singleton<PlayerDataMgr>::Instance();
    store.SetCoin(250);
    const engine::Text& counter = *UIMgr::Instance()->GetUI<MainHUD>(Consts::UI::MainHUD)->m_coinTxt;
    bool finished = false;
    Game().PlayMoneyAnim(100, glm::vec3(0.0f), [&finished] { finished = true; });
    // The coins fly, then the counter runs from the stored 250 to 350 and the coins are stored
    // at its end.
    Step(kFlightFrames);
    EXPECT_EQ(counter.GetText(), "250");
    Step(kHudCountFrames / 2);
    const int midway = std::stoi(counter.GetText());
    EXPECT_GT(midway, 250);
    EXPECT_LT(midway, 350);
    // Together with the first half this stops one frame before the count ends, where neither the
    // store nor the callback may have been touched yet.
    Step(kHudCountFrames - kHudCountFrames / 2 - 1);
    EXPECT_EQ(store.Coin(), 250);
    EXPECT_FALSE(finished);
    Step();
    EXPECT_EQ(counter.GetText(), "350");
    EXPECT_EQ(store.Coin(), 350);
    EXPECT_TRUE(finished);
}

TEST_F(MainGameMgrTest, PlayMoneyAnimStopsTheTotalAtTheIntMaximum) {
    LoadLevel();
    Step();
    auto& store = Kavo::Singleton<PlayerDataMgr>::Instance();
    constexpr int kMax = std::numeric_limits<int>::max();
    store.SetCoin(kMax - 30);
    const engine::Text& counter = *UIMgr::Instance()->GetUI<MainHUD>(Consts::UI::MainHUD)->m_coinTxt;
    // The store is 30 below the maximum, so adding 100 would overflow by 70. Both the counter and
    // the store must end at the maximum instead. The finish callback may be null.
    Game().PlayMoneyAnim(100, glm::vec3(0.0f), nullptr);
    Step(kFlightFrames + kHudCountFrames);
    EXPECT_EQ(counter.GetText(), std::to_string(kMax));
    EXPECT_EQ(store.Coin(), kMax);
}

}  // namespace
