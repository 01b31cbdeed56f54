/*
 * Runs one level from setup to reload, driven by events. Awake registers the listeners and enters
 * Init, which draws a recipe, shows the start screen and has the level laid; a tap moves on to
 * Play, and reaching the finish line to Finish. The next button stores the progress, may wait on a
 * rank board, and then reloads the scene behind a fade. The content services are started once per
 * process, while the flags that guard next and continue belong to this instance.
 */
#include "game/level/main_game_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tween_factories.h"
#include "game/cooking/food_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/pool_manager.h"
#include "game/core/scene_instance.h"
#include "game/core/singleton.h"
#include "game/data/content_check.h"
#include "game/data/database_manager.h"
#include "game/data/player_data_mgr.h"
#include "game/level/final_result_scene.h"
#include "game/level/level_object.h"
#include "game/level/level_plan_mgr.h"
#include "game/level/loading_transition_mgr.h"
#include "game/level/main_camera.h"
#include "game/level/player_controller.h"
#include "game/ui/common_start_ui.h"
#include "game/ui/consts.h"
#include "game/ui/main_hud.h"
#include "game/ui/rank_board.h"
#include "game/ui/ui_mgr.h"

#include <algorithm>
#include <limits>

MainGameMgr* MainGameMgr::Instance() { return Kavo::SceneInstance<MainGameMgr>::Get(); }

void MainGameMgr::Awake() {
    using Kavo::Event::EventData;
    m_eventListener->ListenForEvent(
        EGameEventTypes::ON_FINISH_UI_CLICK_NEXT_BTN,
        [this](const EventData& arg) {
            // Only a payload that holds a true bool is a win; a payload of another type counts as
            // a loss.
            const bool* won = std::get_if<bool>(&arg);
            OnClickFinishNextBtn(won && *won);
        },
        false, 0);
    m_eventListener->ListenForEvent(
        EGameEventTypes::ON_CLICK_RUNNER_END_UI_CONTINUE, [this](const EventData&) { OnClickRankBoardContinue(); },
        false, 0);
    m_eventListener->ListenForEvent(
        EGameEventTypes::ON_TAP_COMMON_START_UI,
        [this](const EventData&) {
            OnTapStartUI();
        },
        false, 0);
    m_eventListener->ListenForEvent(
        EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE,
        [this](const EventData&) {
            OnPlayerEnterFinishLine();
        },
        false, 100);
    // Entered after the listeners are registered, so they are in place before the start screen can
    // be tapped.
    ChangeState(GameState::Init);
}

// The listeners' lambdas capture a raw this, so they have to go before the object does.
void MainGameMgr::OnDestroy() {
    if (m_eventListener) m_eventListener->Destroy();
    m_eventListener.reset();
}

// The state is stored first, so Finish and Init already see the new value. The event goes out
// after their work, so its receivers find the recipe, the level number and the band already chosen
// when a level has been set up.
void MainGameMgr::ChangeState(GameState state) {
    m_state = state;
    if (state == GameState::Finish)
        Finish();
    else if (state == GameState::Init)
        Init();
    Kavo::Singleton<Kavo::Event::EventManager>::Instance().SendEvent(EGameEventTypes::ON_MAIN_GAME_STATE_CHANGE,
                                                                     state);
}

// Runs once per process: the flag is raised before the work, so a later scene's Init skips it. The
// tables are loaded and checked before FoodManager and the level plan are set up, and a failure on
// either side requests a quit with code 1.
bool MainGameMgr::InitServices() {
    m_isInitPool = true;
    Kavo::Singleton<Kavo::Pool::PoolManager>::Instance();
    auto& databases = Kavo::Singleton<Kavo::Database::DatabaseManager>::Instance();
    if (!databases.Initialize() || !Kavo::Database::CheckTablesAgree(databases)) {
        // The tables' loader has named what is broken; a level on empty tables, or on a recipe
        // no dish belongs to, is no game.
        engine::Log::Error("The game's content tables could not be loaded; the game stops");
        engine::World::Current().RequestQuit(1);
        return false;
    }
    Kavo::Singleton<FoodManager>::Instance().Init();
    if (!Kavo::Singleton<LevelPlanMgr>::Instance().Load(m_clearPathRules)) {
        engine::Log::Error("The level plan could not be loaded; the game stops");
        engine::World::Current().RequestQuit(1);
        return false;
    }
    return true;
}

void MainGameMgr::Init() {
    if (!m_isInitPool && !InitServices()) return;
    if (m_transitionObj) m_transitionObj->SetActive(m_isDebug);
    // A stored level below 1 is played as level 1.
    m_levelNumber = std::max(1, Kavo::Singleton<PlayerDataMgr>::Instance().MapLevel());
    m_band = Kavo::Singleton<LevelPlanMgr>::Instance().BandFor(m_levelNumber);
    if (PlayerController* player = PlayerController::Instance()) player->m_speed = m_band.tuning.runSpeed;
    UIMgr* ui = UIMgr::Instance();
    if (ui)
        if (MainHUD* hud = ui->ShowUI<MainHUD>(Consts::UI::MainHUD)) hud->UpdateUI();
    // Splits the recipes into the level's own and the rest, which keep their order. With three
    // recipes and a draw of 1, the second is the level's, and the first and third go to
    // m_otherRecipeType. With an empty list the loop does nothing and the level's recipe stays as
    // it was.
    const int count = static_cast<int>(m_allLevelRecipeTypes.size());
    const int drawn = engine::Random::Range(0, count);
    m_otherRecipeType.clear();
    for (int i = 0; i < count; ++i) {
        if (i == drawn)
            m_levelRecipeType = m_allLevelRecipeTypes[static_cast<size_t>(i)];
        else
            m_otherRecipeType.push_back(m_allLevelRecipeTypes[static_cast<size_t>(i)]);
    }
    if (ui)
        if (CommonStartUI* start = ui->ShowUI<CommonStartUI>(Consts::UI::CommonStartUI)) {
            start->Init(CommonStartUIType::Slide);
            start->SetLevelRecipeType(m_levelRecipeType);
        }
    // Comes last because the level is built from the recipe and the band chosen above.
    if (m_levelObject) m_levelObject->CreatevLevel(m_levelRecipeType, m_band);
}

void MainGameMgr::OnTapStartUI() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(Consts::UI::CommonStartUI);
    ChangeState(GameState::Play);
}

void MainGameMgr::OnPlayerEnterFinishLine() {
    // Both the finish line and the multiplier strip can lead here. The first event leaves Play, so
    // a later one is ignored and the result animation is not started twice.
    if (m_state == GameState::Play) ChangeState(GameState::Finish);
}

// Without a player the result scene still plays, with an empty ingredient list.
void MainGameMgr::Finish() {
    if (MainCamera* rig = MainCamera::Instance()) rig->TransferFinalCam();
    PlayerController* player = PlayerController::Instance();
    if (m_finalResultScene)
        m_finalResultScene->PlayFinalResultAnim(m_levelRecipeType,
                                                player ? player->GetCarryIngredientIds() : std::vector<std::string>{});
}

void MainGameMgr::ResetAll() { Kavo::Singleton<Kavo::Pool::PoolManager>::Instance().RecoverAllPools(); }

// At the largest int the stored number stays put, since adding 1 would overflow.
void MainGameMgr::OnClickFinishNextBtn(bool won) {
    // One next per level: a second request during the fade would load a second level over the
    // fresh one.
    if (m_nextRequested) return;
    m_nextRequested = true;
    // A won level leads on to the next number; a lost one is played again.
    if (won && m_levelNumber < std::numeric_limits<int>::max())
        Kavo::Singleton<PlayerDataMgr>::Instance().SetMapLevel(m_levelNumber + 1);
    // m_levelNumber is still the level just won: after level 7, 8 is stored but the band is asked
    // about 7. The board is opened only after a win whose band asks for it, and when OpenRankBoard
    // returns false the next level starts at once.
    m_rankBoardOpen = won && m_band.ShowsRankBoardAfter(m_levelNumber) && OpenRankBoard(m_levelNumber);
    if (!m_rankBoardOpen) PlayNextLevel();
}

void MainGameMgr::OnClickRankBoardContinue() {
    if (!m_rankBoardOpen) return;
    // Cleared before the fade starts, so a second continue stops at the check above instead of
    // loading again.
    m_rankBoardOpen = false;
    PlayNextLevel();
}

void MainGameMgr::PlayNextLevel() {
    LoadingTransitionMgr* overlay = LoadingTransitionMgr::Instance();
    // The continuation runs after the fade; it does nothing once this controller is gone.
    const auto next = [self = engine::Ref<MainGameMgr>(this)] {
        if (!self) return;
        // A rank board stays up under the black and goes with the scene.
        if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(Consts::UI::FinishUI);
        // The pools take their objects back before the scene load is requested.
        self->ResetAll();
        if (LoadingTransitionMgr* fade = LoadingTransitionMgr::Instance()) fade->PlaySceneFadeOut();
        engine::World::Current().LoadScene(Consts::Scene::MainGame);
    };
    // Without an overlay the same continuation runs at once, with no fade.
    if (overlay)
        overlay->PlaySceneFadeIn(next);
    else
        next();
}

// Works in three stages: the coins fly to the HUD, the HUD's number counts up, and then the stored
// balance is raised and finishCb runs. With 100 coins stored and a plain gain of 50, the text runs
// from 100 to 150 while the balance still reads 100.
void MainGameMgr::PlayMoneyAnim(int getCoin, glm::vec3 targetAnimPos, std::function<void()> finishCb) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    engine::Ref<MainGameMgr> self(this);
    ui->PlayMoneyAnim(targetAnimPos, [self, getCoin, finishCb] {
        if (!self) return;
        auto& data = Kavo::Singleton<PlayerDataMgr>::Instance();
        const int start = data.Coin();
        const int end = data.CoinAfterGain(getCoin);
        // Shared by the tween's getter and setter, which outlive this callback's locals.
        auto counter = std::make_shared<int>(start);
        engine::DOInt([counter] { return *counter; },
                      [counter](int value) {
                          *counter = value;
                          // Looked up on each step, since the HUD may go away while the count
                          // runs.
                          UIMgr* manager = UIMgr::Instance();
                          MainHUD* hud = manager ? manager->GetUI<MainHUD>(Consts::UI::MainHUD) : nullptr;
                          if (!hud) return;
                          hud->UpdateCoinTxt(value);
                          hud->PlayMoneyFlyAnim();
                      },
                      end, self->m_hudCoinCountTime)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([getCoin, finishCb] {
                // Added in one go at the end, so the steps of the count never touch the stored
                // balance.
                Kavo::Singleton<PlayerDataMgr>::Instance().AddCoin(getCoin);
                if (finishCb) finishCb();
            });
    });
}
