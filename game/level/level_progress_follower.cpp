/*
 * Drives the progress bar from game state events and frame updates. Init opens the bar, Play notes
 * the chef's z and starts the following, and Finish stops it and fills the bar. Update turns the
 * distance run into a share from 0 to 1, and Show passes it on, skipping repeats.
 */
#include "game/level/level_progress_follower.h"

#include "engine/core/game_object.h"
#include "game/core/game_event_types.h"
#include "game/level/final_result_scene.h"
#include "game/level/main_game_mgr.h"
#include "game/level/player_controller.h"
#include "game/ui/consts.h"
#include "game/ui/level_progress_ui.h"
#include "game/ui/ui_mgr.h"

#include <algorithm>
#include <limits>

void LevelProgressFollower::Awake() {
    m_eventListener = std::make_unique<Kavo::Event::EventListener>();
    m_eventListener->ListenForEvent(EGameEventTypes::ON_MAIN_GAME_STATE_CHANGE, [this](const Kavo::Event::EventData& arg) {
        const GameState* state = std::get_if<GameState>(&arg);
        if (!state) return;
        if (*state == GameState::Init) Open();
        if (*state == GameState::Play && m_player) {
            m_running = true;
            m_startZ = m_player->GetTransform().Position().z;
        }
        if (*state == GameState::Finish) {
            m_running = false;
            Show(1.0f);
            if (m_bar && m_finalResultScene) m_bar->VisibleGotImg(m_finalResultScene->IsWin());
        }
    });
}

void LevelProgressFollower::OnDestroy() {
    // The listener's callback holds this, so it has to be gone before the component is.
    if (m_eventListener) m_eventListener->Destroy();
    m_eventListener.reset();
}

void LevelProgressFollower::Open() {
    UIMgr* ui = UIMgr::Instance();
    const MainGameMgr* game = MainGameMgr::Instance();
    LevelProgressUI* bar = ui && game ? ui->ShowUI<LevelProgressUI>(Consts::UI::LevelProgressUI) : nullptr;
    m_bar = bar;
    if (!bar) return;
    const int number = game->LevelNumber();
    // At the highest int the next number would overflow, so the same one is given twice.
    bar->Init(number, number < std::numeric_limits<int>::max() ? number + 1 : number);
    bar->PlayAnim();
    m_percentShown = 0;
}

void LevelProgressFollower::Update() {
    if (!m_running || !m_player || !m_finishLine) return;
    const float length = m_finishLine->Position().z - m_startZ;
    // A finish line at or behind the start would make the division below meet zero or a negative
    // length.
    if (length <= 0.0f) return;
    Show(std::clamp((m_player->GetTransform().Position().z - m_startZ) / length, 0.0f, 1.0f));
}

// The bar is redrawn only when its whole percent changes, so a frame's run writes no text.
void LevelProgressFollower::Show(float amount) {
    // Cut down, not rounded: 0.25 and then 0.257 both give 25, so the second draws nothing.
    const int percent = static_cast<int>(amount * 100.0f);
    if (!m_bar || percent == m_percentShown) return;
    m_percentShown = percent;
    m_bar->UpdateProgress(amount);
}
