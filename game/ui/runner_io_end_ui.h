#pragma once
// RunnerIOEndUI: the rank board window at the end of a run. It fades in as it shows; up to five
// rows slide in one after the other, 0.2 s apart; the continue button fades in a second after
// the board is filled and sends ON_CLICK_RUNNER_END_UI_CONTINUE.

#include "engine/core/ref.h"
#include "game/ui/player_rank_unit_data.h"
#include "game/ui/ui_window.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Transform;
}  // namespace engine

namespace Kavo::Timer {
class BaseTimer;
}

class PlayerRankUnit;
struct RankEntry;

class RunnerIOEndUI : public UIWindow {
public:
    static constexpr int kRowCount = 5;
    static constexpr float kRowFadeInInterval = 0.2f;
    static constexpr float kContinueDelay = 1.0f;
    static constexpr float kFadeTime = 0.2f;

    void Show() override;

    // Fills the rows in list order (entries past the fifth are not shown) and hides the
    // continue button for a second. The rows are cloned on the first call and kept.
    void Init(const std::vector<PlayerRankUnitData>& datas);
    // Init with the entries' rows, each showing its flag and coins beside the name.
    void ShowStandings(const std::vector<RankEntry>& standings);
    // Bound to the continue button.
    void OnClickContinue();

    // Set by the template.
    engine::Ref<PlayerRankUnit> m_unit;
    engine::Ref<engine::Transform> m_unitRoot;
    engine::Ref<engine::Button> m_continueBtn;
    engine::Ref<engine::CanvasGroup> m_group;  // the whole board; may be unset

    const std::vector<engine::Ref<PlayerRankUnit>>& Units() const { return m_units; }
    // True once every shown row has slid into place.
    bool RowsLanded() const;

private:
    void HideContinueForAWhile();

    std::vector<engine::Ref<PlayerRankUnit>> m_units;
    // The countdown to showing the button; a new Init replaces it, so every fill waits 1 s.
    std::shared_ptr<Kavo::Timer::BaseTimer> m_continueTimer;
};
