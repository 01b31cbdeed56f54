/*
 * Plays whole levels in a stepped world with an automatic player and checks the game through its
 * events, scene objects, windows and stored coins. BootToFirstLevel has to come first in a test:
 * it starts the world, waits for the level's start state and then hooks up the listener that fills
 * the recording fields. From there the tests step frames until a state, an event or an exact frame
 * count is reached, and compare what they find. A scene reload replaces the level's objects, so
 * the tests look up managers and the player again after it.
 */
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/cooking/food_manager.h"
#include "game/core/event_listener.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/pool_manager.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/level/binary_door.h"
#include "game/level/final_result_scene.h"
#include "game/level/ingredient_item.h"
#include "game/level/finish_line.h"
#include "game/level/judge.h"
#include "game/level/level_object.h"
#include "game/level/main_camera.h"
#include "game/level/player_controller.h"
#include "game/scenes/boot_tuning.h"
#include "game/scenes/main_game_tuning.h"
#include "game/ui/common_money_anim_ui.h"
#include "game/ui/common_money_anim_unit.h"
#include "game/ui/consts.h"
#include "game/ui/finish_ui.h"
#include "game/ui/main_hud.h"
#include "game/ui/ui_mgr.h"
#include "tests/e2e/game_fixture.h"
#include "tests/support/frames.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

using Kavo::Event::EventData;

// The callbacks registered by Listen write into the fields below, which live as long as the test.
// Nothing clears them between levels or between two boots, so a test that plays on finds later
// pickups added to the earlier ones.
class LevelFlowTest : public GameFixture {
protected:
    // Boots and waits for the first level's start screen.
    void BootToFirstLevel(AutoplayMode mode) {
        StartWorld(kBootScene, mode);
        ASSERT_TRUE(RunUntil([this] { return InState(GameState::Init) && world->ActiveSceneName() == "MainGame"; }));
        // Events sent while booting are not recorded, because listening begins once the level
        // stands ready. If the wait above fails, its ASSERT returns before this call and the
        // listener stays null, which TearDown allows for.
        Listen();
    }

    bool InState(GameState state) {
        // The manager may not exist yet while the boot scene is running, so a missing instance
        // counts as "not in that state" and the function can be polled from the first frame.
        const MainGameMgr* game = MainGameMgr::Instance();
        return game && game->State() == state;
    }

    void Listen() {
        // The callbacks capture this fixture, so the listener must be destroyed before the
        // fixture's fields go away.
        listener = std::make_unique<Kavo::Event::EventListener>();
        // std::get throws if an event carries another type than the one asked for, so the payload
        // types used here are part of what the tests depend on.
        listener->ListenForEvent(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT,
                                 [this](const EventData& key) { picked.push_back(std::get<std::string>(key)); });
        listener->ListenForEvent(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE, [this](const EventData&) { ++finishLines; });
        // Reads the balance inside the callback instead of after the wait, so a test can tell that
        // the reward was already counted when the event arrived.
        listener->ListenForEvent(EGameEventTypes::ON_FINISH_UI_CLICK_NEXT_BTN, [this](const EventData& won) {
            nextWon = std::get<bool>(won);
            coinsAtNext = Kavo::Singleton<PlayerDataMgr>::Instance().Coin();
            // The counter has not yet taken in the running step: an event sent during the step
            // from 400 to 401 gives 401. The exact reload check builds on this number.
            nextFrame = frames + 1;  // the frame being stepped
        });
    }

    void TearDown() override {
        // Goes before the world is torn down. The pointer is null when booting failed or when a
        // test has already ended its world itself.
        if (listener) listener->Destroy();
        GameFixture::TearDown();
    }

    std::vector<std::string> RecipeIngredients() {
        // Answers for the level that is current at the call and needs a live MainGameMgr, which is
        // used without a check.
        return Kavo::Singleton<FoodManager>::Instance().GetIngredientsByRecipeID(MainGameMgr::Instance()->LevelRecipeType());
    }

    FinishUI* Finish() { return UIMgr::Instance()->GetUI<FinishUI>(Consts::UI::FinishUI); }
    // Can be polled before the UI manager exists. Once it does, the finish window is expected to
    // be registered there, whether it is showing or not.
    bool FinishShown() {
        UIMgr* ui = UIMgr::Instance();
        return ui && ui->GetUI<FinishUI>(Consts::UI::FinishUI)->Actived();
    }

    std::unique_ptr<Kavo::Event::EventListener> listener;
    std::vector<std::string> picked;
    int finishLines = 0;
    // Empty until the continue event arrives, which keeps "not pressed yet" apart from a level
    // that was lost.
    std::optional<bool> nextWon;
    // Starts at -1 so that a missed event cannot pass for a balance of zero.
    int coinsAtNext = -1;
    int nextFrame = -1;
};

// Follows one won level along its timeline. The steps depend on their order: each later frame
// number is counted from the finish frame or from the continue event, and nothing can step
// backwards.
TEST_F(LevelFlowTest, APerfectLevelFromTheStartTapToTheNextLevel) {
    BootToFirstLevel(AutoplayMode::Perfect);
    const std::vector<std::string> recipe = RecipeIngredients();
    // Without a minimum, an empty recipe and a track with no doors would satisfy the comparisons
    // below.
    ASSERT_GE(recipe.size(), 4u);

    // Every door pair offers one of the recipe's ingredients, each exactly once.
    std::multiset<std::string> offered;
    // The multisets compare without regard to the order in which doors are found, yet still notice
    // an ingredient that is offered twice or not at all.
    for (BinaryDoor* door : world->FindObjectsOfType<BinaryDoor>()) {
        const auto right = [&recipe](const IngredientItem* item) {
            return std::find(recipe.begin(), recipe.end(), item->IngredientID) != recipe.end();
        };
        // Comparing the two answers for inequality demands exactly one right side: two right or
        // two wrong items both fail.
        EXPECT_NE(right(door->m_leftItem.Get()), right(door->m_rightItem.Get()));
        offered.insert(right(door->m_leftItem.Get()) ? door->m_leftItem->IngredientID : door->m_rightItem->IngredientID);
    }
    EXPECT_EQ(offered, std::multiset<std::string>(recipe.begin(), recipe.end()));

    // The start tap, through the event system.
    ASSERT_TRUE(RunUntil([this] { return InState(GameState::Play); }));
    PlayerController* player = PlayerController::Instance();
    float widest = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        // Measured inside the wait condition, so the sideways position is sampled each time the
        // condition is tested, not just at the end of the run.
        widest = std::max(widest, std::abs(player->GetTransform().Position().x));
        return InState(GameState::Finish);
    }));
    // The zero point for the delays below, so it has to be read before another frame is stepped.
    const int finishFrame = frames;
    EXPECT_GT(widest, 1.0f);  // it steered
    EXPECT_EQ(finishLines, 1);
    EXPECT_EQ(std::multiset<std::string>(picked.begin(), picked.end()),
              std::multiset<std::string>(recipe.begin(), recipe.end()));
    // Stricter than the check above: the carried keys must match the pickups in their order, not
    // merely as a collection.
    EXPECT_EQ(player->GetCarryIngredientIds(), picked);
    // Items are stacked 1.5 units apart from the bottom up: the first at 0, the second at 1.5, the
    // fourth at 4.5.
    for (size_t i = 0; i < player->CarryIngredients.size(); ++i)
        EXPECT_FLOAT_EQ(player->CarryIngredients[i]->GetTransform().LocalPosition().y, 1.5f * static_cast<float>(i));

    // The judge at once, the plate and the emoji at 0.5 s, the finish window at 1.5 s.
    FinalResultScene* stage = MainGameMgr::Instance()->m_finalResultScene.Get();
    // No frame has passed since the finish state was seen, so the verdict and the judge's
    // animation must be there already.
    EXPECT_TRUE(stage->IsWin());
    EXPECT_EQ(stage->m_judge->CurrentAnim(), JudgeAnim::Win);
    // Moves forward to an absolute frame count and does nothing if that frame has already passed.
    const auto stepTo = [this](int frame) {
        while (frames < frame) Frame();
    };
    // Testing the frame before and the frame itself pins the delay from both sides. At 60 frames a
    // second, 0.5 s is 30 frames: a finish at frame 500 means hidden at 529 and shown at 530. The
    // window's 89 and 90 work the same way.
    stepTo(finishFrame + 29);
    EXPECT_FALSE(stage->m_foodRoot->ActiveSelf());
    stepTo(finishFrame + 30);
    EXPECT_TRUE(stage->m_foodRoot->ActiveSelf());
    EXPECT_TRUE(stage->m_judge->m_emojiDicts.at(JudgeAnim::Win)->ActiveSelf());
    stepTo(finishFrame + 89);
    EXPECT_FALSE(FinishShown());
    stepTo(finishFrame + 90);
    EXPECT_TRUE(FinishShown());
    // Asked again 90 frames after the finish, to catch a line that reports the same crossing more
    // than once.
    EXPECT_EQ(finishLines, 1);

    // The window counts its reward; continue bursts the coins and stores them.
    const int reward = kMainGameTuning.winCoins;
    ASSERT_TRUE(RunUntil([&] { return Finish()->m_coinTxt->GetText() == std::to_string(reward); }, 120));
    // Up to 300 frames, five seconds of game time, for the automatic player to press continue.
    ASSERT_TRUE(RunUntil([this] { return nextWon.has_value(); }, 60 * 5));
    const auto coins = Finish()->m_moneyAnim->GetGameObject().GetComponentsInChildren<CommonMoneyAnimUnit>(true);
    EXPECT_GE(coins.size(), 10u);
    EXPECT_LE(coins.size(), 14u);
    EXPECT_TRUE(*nextWon);
    // The test starts with no coins, so the balance equals a single reward. The balance, the
    // stored value and the HUD text are checked separately because each could lag behind the
    // others.
    EXPECT_EQ(coinsAtNext, reward);
    EXPECT_EQ(world->GetPrefs().GetInt("PLAYER_COIN_KEY"), reward);
    EXPECT_EQ(UIMgr::Instance()->GetUI<MainHUD>(Consts::UI::MainHUD)->m_coinTxt->GetText(), std::to_string(reward));

    // After the fade the scene reloads into a fresh level.
    const int firstLevel = MainGameMgr::Instance()->GetInstanceID();
    const int loads = world->SceneLoadCount();
    const int fade = test_support::Frames(kBootTuning.sceneFadeTime);
    // Steps to the last frame of the fade and then one further. With a fade of 30 frames and
    // continue at frame 700, the old scene must still stand at 729 and the new one be loaded at
    // 730.
    stepTo(nextFrame + fade - 1);
    EXPECT_EQ(world->SceneLoadCount(), loads);
    stepTo(nextFrame + fade);
    EXPECT_EQ(world->SceneLoadCount(), loads + 1);
    // A different ID shows that the manager was built anew and not merely reset. The player and
    // stage pointers fetched earlier belong to the old scene and must not be used from here on.
    EXPECT_NE(MainGameMgr::Instance()->GetInstanceID(), firstLevel);
    EXPECT_TRUE(InState(GameState::Init));
    EXPECT_TRUE(PlayerController::Instance()->CarryIngredients.empty());
}

// The level as laid out: one pair per spacing from the start point, the finish line after the last
// pair and before the stage one spacing behind it, the judge facing the runner, and the camera
// behind and above the runner.
TEST_F(LevelFlowTest, TheTrackLeadsThroughEvenlySpacedPairsOverTheFinishLineToTheJudge) {
    BootToFirstLevel(AutoplayMode::Perfect);
    const LevelObject& level = *MainGameMgr::Instance()->m_levelObject;
    const float start = level.m_initPos->Position().z;
    std::vector<float> doors;
    for (BinaryDoor* door : world->FindObjectsOfType<BinaryDoor>()) doors.push_back(door->GetTransform().Position().z);
    // Sorted by depth so that index i can stand for the i-th pair along the track, whatever order
    // the search returned.
    std::sort(doors.begin(), doors.end());
    ASSERT_EQ(doors.size(), RecipeIngredients().size());
    // The first pair stands on the start point itself. With a start of 0, a spacing of 10 and four
    // pairs, the doors are at 0, 10, 20 and 30 and the stage at 40, which leaves the finish line
    // somewhere between 30 and 40.
    for (size_t i = 0; i < doors.size(); ++i) EXPECT_FLOAT_EQ(doors[i], start + level.m_doorDistance * static_cast<float>(i));
    const FinalResultScene& stage = *MainGameMgr::Instance()->m_finalResultScene;
    const float stageZ = stage.GetTransform().Position().z;
    EXPECT_FLOAT_EQ(stageZ, start + level.m_doorDistance * static_cast<float>(doors.size()));
    const auto lines = world->FindObjectsOfType<FinishLine>();
    ASSERT_EQ(lines.size(), 1u);
    const float finishZ = lines[0]->GetTransform().Position().z;
    EXPECT_GT(finishZ, doors.back());
    EXPECT_LT(finishZ, stageZ);
    const PlayerController& player = *PlayerController::Instance();
    // Because the first pair is at the start point, the runner has to begin behind that point to
    // meet it.
    EXPECT_LT(player.GetTransform().Position().z, doors.front());
    // The dot product of two unit vectors is the cosine of their angle, so below -0.9 means the
    // judge looks back along the track to within about 26 degrees.
    EXPECT_LT(glm::dot(stage.m_judge->GetTransform().Forward(), glm::vec3(0.0f, 0.0f, 1.0f)), -0.9f);

    ASSERT_TRUE(RunUntil([this] { return InState(GameState::Play); }));
    // One second of play, so the camera is compared with a runner already under way and not with
    // the starting pose.
    for (int i = 0; i < 60; ++i) Frame();
    const glm::vec3 runner = player.GetTransform().Position();
    const glm::vec3 camera = MainCamera::Instance()->Camera()->GetTransform().Position();
    EXPECT_LT(camera.z, runner.z);
    EXPECT_GT(camera.y, runner.y + 1.0f);
}

TEST_F(LevelFlowTest, AMissedLevelShowsTheLosePanelAndPaysNothing) {
    BootToFirstLevel(AutoplayMode::Miss);
    ASSERT_TRUE(RunUntil([this] { return InState(GameState::Finish); }));
    const std::vector<std::string> recipe = RecipeIngredients();
    // Counts pickups missing from the recipe. The miss mode is expected to spoil the level with a
    // single wrong door, which is enough to lose.
    const auto wrong = std::count_if(picked.begin(), picked.end(), [&recipe](const std::string& key) {
        return std::find(recipe.begin(), recipe.end(), key) == recipe.end();
    });
    EXPECT_EQ(wrong, 1);
    EXPECT_FALSE(MainGameMgr::Instance()->m_finalResultScene->IsWin());
    // The window comes 90 frames after the finish, so 120 leaves some room.
    ASSERT_TRUE(RunUntil([this] { return FinishShown(); }, 120));
    EXPECT_TRUE(Finish()->m_loseBg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Finish()->m_winBg->GetGameObject().ActiveSelf());
    // Read before the wait for continue, because the reload to be counted follows from it.
    const int loads = world->SceneLoadCount();
    ASSERT_TRUE(RunUntil([this] { return nextWon.has_value(); }, 60 * 5));
    EXPECT_FALSE(*nextWon);
    EXPECT_EQ(world->GetPrefs().GetInt("PLAYER_COIN_KEY"), 0);
    ASSERT_TRUE(RunUntil([&] { return world->SceneLoadCount() == loads + 1; }, 60));
    EXPECT_TRUE(InState(GameState::Init));
}

TEST_F(LevelFlowTest, AtTheFinishLineTheResultTakesTheKeysBeforeTheStackIsHidden) {
    BootToFirstLevel(AutoplayMode::Perfect);
    bool sawFinish = false;
    Kavo::Event::EventListener observer;
    // The callback runs in the middle of the state change, between the judging and the hiding of
    // the stack. After RunUntil returns that moment has passed, so the order can only be observed
    // from here.
    observer.ListenForEvent(EGameEventTypes::ON_MAIN_GAME_STATE_CHANGE, [&](const EventData& state) {
        if (std::get<GameState>(state) != GameState::Finish) return;
        sawFinish = true;
        PlayerController* player = PlayerController::Instance();
        // The result already ran on the carried keys; the stack is still shown.
        EXPECT_FALSE(MainGameMgr::Instance()->m_finalResultScene->ResultDish().empty());
        for (const auto& item : player->CarryIngredients) EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    });
    ASSERT_TRUE(RunUntil([this] { return InState(GameState::Finish); }));
    // The callback refers to locals of this test, so it is unhooked as soon as the state has been
    // reached.
    observer.Destroy();
    // Expectations in a callback that never runs cannot fail, so this confirms that it did.
    EXPECT_TRUE(sawFinish);
    for (const auto& item : PlayerController::Instance()->CarryIngredients)
        EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    // Hiding the stack leaves its keys in place: the objects are inactive, but the list can still
    // be read.
    EXPECT_FALSE(PlayerController::Instance()->GetCarryIngredientIds().empty());
}

TEST_F(LevelFlowTest, AReloadLeavesNoListenerOfTheOldSceneAndNoPooledObjectOutside) {
    BootToFirstLevel(AutoplayMode::Perfect);
    ASSERT_TRUE(RunUntil([this] { return InState(GameState::Play); }));
    auto& bus = Kavo::Singleton<Kavo::Event::EventManager>::Instance();
    const int events[] = {EGameEventTypes::ON_FINISH_UI_CLICK_NEXT_BTN, EGameEventTypes::ON_TAP_COMMON_START_UI,
                          EGameEventTypes::ON_PLAYER_COIN_CHANGE, EGameEventTypes::ON_MAIN_GAME_STATE_CHANGE,
                          EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE};
    std::vector<int> firstLevel;
    // The baseline is taken in the play state and compared in the play state of the next level.
    // The fixture's own listener spans the reload and so counts in both.
    for (int id : events) firstLevel.push_back(bus.ListenerCount(id));

    // A pooled object out in the scene, as the track's effects are.
    world->RegisterTemplate("Effects/Sparkle", [](engine::World& w) -> engine::GameObject& {
        return w.CreateGameObject("Sparkle");
    });
    auto& pools = Kavo::Singleton<Kavo::Pool::PoolManager>::Instance();
    engine::GameObject* pooled = pools.GetObject("Effects/Sparkle");
    ASSERT_NE(pooled, nullptr);
    // Hung under the player, the object would be destroyed along with the old scene if it were not
    // handed back to the pool first.
    pooled->GetTransform().SetParent(&PlayerController::Instance()->GetTransform(), false);
    engine::Ref<engine::GameObject> pooledRef(pooled);

    const int loads = world->SceneLoadCount();
    // Allows 3600 frames, a minute of game time, for the rest of the level and the reload.
    ASSERT_TRUE(RunUntil([&] { return world->SceneLoadCount() == loads + 1; }, 60 * 60));
    ASSERT_TRUE(RunUntil([this] { return InState(GameState::Play); }));
    // A listener left over from the old scene would raise its event's count above the first
    // level's.
    for (size_t i = 0; i < std::size(events); ++i) EXPECT_EQ(bus.ListenerCount(events[i]), firstLevel[i]) << events[i];
    // Still being alive is the first condition; the next two show that it was put away, inactive
    // and under the pool's root.
    ASSERT_TRUE(pooledRef);
    EXPECT_FALSE(pooledRef->ActiveSelf());
    EXPECT_TRUE(pooledRef->GetTransform().IsChildOf(pools.Root()));
}

}  // namespace

// The reward is on disk as soon as the result shows: a game that ends there (the player quits
// during the animations) has kept the level's coins.
TEST_F(LevelFlowTest, QuittingWhileTheFinishScreenAnimatesKeepsTheReward) {
    BootToFirstLevel(AutoplayMode::Perfect);
    ASSERT_TRUE(RunUntil([this] { return FinishShown(); }, 60 * 60));
    // The HUD still shows the old balance, so the stored coins checked below cannot depend on the
    // coin animation having finished.
    EXPECT_EQ(UIMgr::Instance()->GetUI<MainHUD>(Consts::UI::MainHUD)->m_coinTxt->GetText(), "0");
    // Unhooked before the world goes, and left null so that TearDown does not destroy it a second
    // time.
    listener->Destroy();
    listener.reset();
    world.reset();
    // A new Prefs object on the same folder reads what was written to disk, not values held in
    // memory by the ended game.
    EXPECT_EQ(engine::Prefs(dataDir).GetInt("PLAYER_COIN_KEY"), 100);
}

// Progress lives in the data folder: a second run on it starts where the first one stopped.
TEST_F(LevelFlowTest, ThreePerfectLevelsStoreThreeHundredCoinsAndASecondRunStartsTheHudThere) {
    const auto hudCoins = [] { return UIMgr::Instance()->GetUI<MainHUD>(Consts::UI::MainHUD)->m_coinTxt->GetText(); };
    const int threeLevels = 3 * kMainGameTuning.winCoins;
    // The first pass starts from nothing, the second from what the first one stored. At 100 coins
    // a win that is 0 to 300 and then 300 to 600.
    for (const int before : {0, threeLevels}) {
        SCOPED_TRACE(before);
        if (world) {
            listener->Destroy();
            listener.reset();
            world.reset();
            // Both runs share this process, so state that would outlive the world is reset by hand
            // before the second boot.
            MainGameMgr::ResetProcessState();
        }
        BootToFirstLevel(AutoplayMode::Perfect);
        EXPECT_EQ(hudCoins(), std::to_string(before));
        const int loads = world->SceneLoadCount();
        // Each completed level ends in one reload, so three more loads mean three levels played.
        ASSERT_TRUE(RunUntil([&] { return world->SceneLoadCount() == loads + 3; }, 60 * 60 * 3));
        EXPECT_EQ(world->GetPrefs().GetInt("PLAYER_COIN_KEY"), before + threeLevels);
        EXPECT_EQ(hudCoins(), std::to_string(before + threeLevels));
    }
}
