/*
 * Runs the end-of-level sequence as a chain of tween and burst callbacks. Init stores the reward
 * and drops the result panel; when it lands, the continue button appears and a win counts up its
 * coins. The tap fades the window's parts out and, if there is a reward, starts the coin burst,
 * whose finish starts the HUD count-up, whose end sends the next event. One counter,
 * m_currentCoinValue, serves both count-ups in turn.
 */
#include "game/ui/finish_ui.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_factories.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "game/cooking/food_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/fx/group_fade.h"
#include "game/ui/common_money_anim_ui.h"
#include "game/ui/consts.h"
#include "game/ui/main_hud.h"
#include "game/ui/ui_mgr.h"

#include <string>

namespace {
// Local height the result panel drops from.
constexpr float kPanelStartY = 1500.0f;
}  // namespace

void FinishUI::Awake() {
    UIWindow::Awake();
    m_winInitPosY = m_winBg->LocalPosition().y;
}

void FinishUI::OnDisable() { Reset(); }

void FinishUI::Init(bool isWin, const std::string& resultDishID, int getCoin) {
    m_getCoin = getCoin;
    m_isWin = isWin;
    const std::string dishName = Kavo::Singleton<FoodManager>::Instance().GetDishName(resultDishID);
    m_resultDishName->SetText(dishName);
    m_loseDishName->SetText(dishName);
    m_coinGroup->SetAlpha(0.0f);
    m_currentCoinValue = 0;
    // Without a reward nothing is stored and the coin group stays at alpha 0.
    if (m_getCoin >= 1) StoreReward();

    engine::Transform& panel = isWin ? *m_winBg : *m_loseBg;
    panel.GetGameObject().SetActive(false);
    // The button stays off until the drop ends, when OnWinMoveFinish brings it in.
    m_clickContinue->GetGameObject().SetActive(false);
    m_victoryEffect->SetActive(false);

    if (m_getCoin >= 1) {
        UpdateCoinTxt();
        engine::DOFade(*m_coinGroup, 1.0f, m_coinGroupFadeTime);
    }

    FadeShadeTo(isWin ? m_shadeAlpha : 0.0f);
    // The HUD's coin counter shows above the dim, beside the window's own.
    if (MainHUD* hud = Hud(); hud && isWin) hud->GetTransform().SetAsLastSibling();

    // The rest height must be read before the panel is moved up, or the tween would end at its own
    // starting point.
    m_winInitPosY = panel.LocalPosition().y;
    glm::vec3 position = panel.LocalPosition();
    position.y = kPanelStartY;
    panel.SetLocalPosition(position);
    FadeIn(panel.GetGameObject());
    // The panel is part of this window, so the tween dies with it.
    engine::DOLocalMoveY(panel, m_winInitPosY, m_panelDropTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] { OnWinMoveFinish(); });
}

void FinishUI::OnClickNext() {
    // Both panels are passed without asking which one shows; FadeOut just switches off one that is
    // already inactive.
    FadeOut(m_winBg->GetGameObject());
    FadeOut(m_loseBg->GetGameObject());
    FadeOut(m_clickContinue->GetGameObject());
    FadeShadeTo(0.0f);
    // With no coins to fly the event goes out at once; otherwise it waits for the burst and the
    // HUD count-up.
    if (m_getCoin <= 0) {
        SendNextEvent();
        return;
    }
    const MainHUD* hud = Hud();
    const engine::Transform* target = hud ? hud->GetMoneyRoot() : nullptr;
    // Without a HUD or its money root the coins fly to the burst's own position.
    const glm::vec3 targetPos = target ? target->Position() : m_moneyAnim->GetTransform().Position();
    // The finish callback holds a Ref, so it does nothing if the window is destroyed during the
    // burst.
    m_moneyAnim->Play(
        targetPos,
        [self = engine::Ref<FinishUI>(this)] {
            if (self) self->OnMoneyAnimFlyFinish();
        },
        [] {
            if (MainHUD* landedOn = Hud()) landedOn->PlayCoinLandBump();
        });
}

// The reward is stored as soon as the level's result is shown, so quitting during the
// animations loses nothing; the HUD keeps the old total until its count-up shows the gain.
void FinishUI::StoreReward() {
    PlayerDataMgr& playerData = Kavo::Singleton<PlayerDataMgr>::Instance();
    // The old total must be read before the reward is added. With 120 coins and a reward of 30,
    // 150 is stored while the HUD is set back to 120.
    m_coinsBefore = playerData.Coin();
    playerData.AddCoin(m_getCoin);
    if (MainHUD* hud = Hud()) hud->UpdateCoinTxt(m_coinsBefore);
}

void FinishUI::UpdateCoinTxt() { m_coinTxt->SetText(std::to_string(m_currentCoinValue)); }

void FinishUI::OnWinMoveFinish() {
    if (m_isWin) {
        m_victoryEffect->SetActive(true);
        // Counts from the 0 set in Init up to the reward. A loss skips this, so its counter keeps
        // showing 0.
        if (m_getCoin >= 1) CountCoinsTo(m_getCoin, m_windowCoinCountTime, [this] { UpdateCoinTxt(); }, nullptr);
    }
    FadeIn(m_clickContinue->GetGameObject());
}

void FinishUI::OnMoneyAnimFlyFinish() {
    if (!Actived() || m_hasPlayMoneyAnim) return;
    m_hasPlayMoneyAnim = true;
    // The counter now restarts at the old total, such as 120, and runs to the stored 150, with
    // each step going to the HUD instead of the window's text.
    m_currentCoinValue = m_coinsBefore;
    CountCoinsTo(
        Kavo::Singleton<PlayerDataMgr>::Instance().Coin(), m_hudCoinCountTime, [this] { ShowHudCoins(); },
        [this] { OnAddMoneyAnimFinish(); });
}

// Runs only while the window lives: the count-up's tween is tied to it.
void FinishUI::OnAddMoneyAnimFinish() { SendNextEvent(); }

void FinishUI::Reset() {
    // The effect may already be gone when the window is disabled, hence the check.
    if (engine::GameObject* effect = m_victoryEffect.Get()) effect->SetActive(false);
}

void FinishUI::CountCoinsTo(int to, float duration, std::function<void()> onStep, std::function<void()> onDone) {
    // The tween starts from m_currentCoinValue, so callers set it first. Two overlapping counts
    // would both write it: the window's count should not outlast the burst's 1 s finish delay, as
    // the button appears when that count starts.
    engine::DOInt([this] { return m_currentCoinValue; }, [this](int value) { m_currentCoinValue = value; }, to, duration)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(*this)
        .OnUpdate(std::move(onStep))
        .OnComplete(std::move(onDone));
}

void FinishUI::ShowHudCoins() {
    MainHUD* hud = Hud();
    // The HUD is looked up on every step; without one the count still runs on and the event still
    // follows.
    if (!hud) return;
    hud->UpdateCoinTxt(m_currentCoinValue);
    hud->PlayMoneyFlyAnim();
}

void FinishUI::FadeShadeTo(float alpha) {
    if (!m_shade) return;
    // Ends a fade still running, so that two tweens don't pull the alpha different ways.
    engine::DOKill(*m_shade);
    engine::DOFade(*m_shade, alpha, m_fadeTime);
}

// Through the object's canvas group when it has one; a fading-out control takes no more taps.
void FinishUI::FadeIn(engine::GameObject& object) const {
    if (engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>())
        FadeInGroup(*group, m_fadeTime);
    else
        object.SetActive(true);
}

void FinishUI::FadeOut(engine::GameObject& object) const {
    engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
    if (group && object.ActiveSelf())
        FadeOutGroup(*group, m_fadeTime);
    else
        object.SetActive(false);
}

void FinishUI::SendNextEvent() {
    // The event carries the result, so a listener can tell a win from a loss.
    Kavo::Singleton<Kavo::Event::EventManager>::Instance().SendEvent(EGameEventTypes::ON_FINISH_UI_CLICK_NEXT_BTN,
                                                                     m_isWin);
}

MainHUD* FinishUI::Hud() {
    UIMgr* ui = UIMgr::Instance();
    // Null when there is no manager, so callers check the result.
    return ui ? ui->GetUI<MainHUD>(Consts::UI::MainHUD) : nullptr;
}
