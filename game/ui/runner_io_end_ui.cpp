/*
 * Runs the end-of-run board: it clones the rows once, refills them on each call, and holds back
 * the continue button with a timer. ShowStandings builds on Init, which must come first because it
 * creates the rows that flags and coins are written to. A click on continue only sends an event;
 * closing the window is left to others.
 */
#include "game/ui/runner_io_end_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/core/base_timer.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/core/timer_manager.h"
#include "game/fx/group_fade.h"
#include "game/ui/player_name_mgr.h"
#include "game/ui/player_rank_unit.h"
#include "game/ui/rivals_mgr.h"
#include "game/util/kavo_game_utility.h"

#include <algorithm>

using Kavo::Singleton;
using Kavo::Timer::BaseTimer;
using Kavo::Timer::TimerManager;

void RunnerIOEndUI::Show() {
    UIWindow::Show();
    if (m_group) FadeInGroup(*m_group, kFadeTime);
}

void RunnerIOEndUI::Init(const std::vector<PlayerRankUnitData>& datas) {
    // An empty list means the rows are not cloned yet, so later fills reuse them.
    if (m_units.empty() && m_unit)
        m_units = Kavo::Utils::KavoGameUtility::CreateUIObjs(m_unitRoot.Get(), *m_unit, kRowCount);

    for (size_t i = 0; i < m_units.size(); ++i) {
        PlayerRankUnit* row = m_units[i].Get();
        if (!row) continue;
        if (i < datas.size()) {
            row->Init(datas[i]);
            row->GetGameObject().SetActive(true);
            // Row 0 starts at once and the fifth after 0.8 s; with a slide of 0.6 s it lands at
            // 1.4 s, after the continue button has begun to appear.
            row->PlayFadeIn(static_cast<float>(i) * kRowFadeInInterval);
        } else {
            row->GetGameObject().SetActive(false);
        }
    }
    HideContinueForAWhile();
}

void RunnerIOEndUI::ShowStandings(const std::vector<RankEntry>& standings) {
    std::vector<PlayerRankUnitData> datas;
    datas.reserve(standings.size());
    for (const RankEntry& entry : standings) datas.push_back(entry.data);
    Init(datas);
    // Bounded by both lists, since there may be more standings than rows or fewer.
    for (size_t i = 0; i < m_units.size() && i < standings.size(); ++i)
        if (PlayerRankUnit* row = m_units[i].Get())
            row->ShowFlagAndCoins(PlayerNameMgr::FlagSprite(standings[i].flag), standings[i].coins);
}

void RunnerIOEndUI::HideContinueForAWhile() {
    m_continueBtn->GetGameObject().SetActive(false);
    TimerManager& timers = Singleton<TimerManager>::Instance();
    // Without this, the countdown of an earlier fill would bring the button back too soon.
    if (m_continueTimer) timers.Remove(m_continueTimer);
    // The timer manager holds the callback, which may run after the window is gone, so it captures
    // a Ref it can test instead of a bare this.
    const engine::Ref<RunnerIOEndUI> board(this);
    m_continueTimer = std::make_shared<BaseTimer>(kContinueDelay, [board](const std::any&) {
        if (!board || !board->m_continueBtn) return;
        engine::GameObject& button = board->m_continueBtn->GetGameObject();
        if (engine::CanvasGroup* group = button.GetComponent<engine::CanvasGroup>())
            FadeInGroup(*group, kFadeTime);
        else
            button.SetActive(true);
    });
    timers.Add(m_continueTimer);
}

// Hidden rows are ignored, and the result is also true before the first Init, when there are no
// rows.
bool RunnerIOEndUI::RowsLanded() const {
    return std::none_of(m_units.begin(), m_units.end(), [](const engine::Ref<PlayerRankUnit>& row) {
        return row && row->GetGameObject().ActiveSelf() && row->Sliding();
    });
}

void RunnerIOEndUI::OnClickContinue() {
    Singleton<Kavo::Event::EventManager>::Instance().SendEvent(EGameEventTypes::ON_CLICK_RUNNER_END_UI_CONTINUE);
}
