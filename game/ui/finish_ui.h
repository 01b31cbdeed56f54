#pragma once
// FinishUI: the window that ends a level. The panel of the result drops in with the dish's
// name and the reward is stored at once; a win counts the window's coins up, and the continue
// button bursts the coins into the HUD, counts the HUD up from the old total to the stored one
// and sends ON_FINISH_UI_CLICK_NEXT_BTN. A win dims the level behind its panel while the panel
// shows, with the coin counters above the dim; a loss shows its grey panel undimmed. The dim,
// the panels and the button fade in and out.

#include "engine/core/ref.h"
#include "game/ui/ui_window.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RichText;
class Text;
class Transform;
}  // namespace engine

class CommonMoneyAnimUI;
class MainHUD;

class FinishUI : public UIWindow {
public:
    // Hides like every window, then takes the win panel's rest height.
    void Awake() override;
    void OnDisable() override;

    void Init(bool isWin, const std::string& resultDishID, int getCoin);
    // Bound to the continue button.
    void OnClickNext();

    // Set by the template.
    engine::Ref<engine::Transform> m_winBg;
    engine::Ref<engine::Transform> m_loseBg;
    engine::Ref<engine::CanvasGroup> m_coinGroup;
    engine::Ref<engine::RichText> m_coinTxt;
    engine::Ref<engine::GameObject> m_victoryEffect;
    engine::Ref<engine::Button> m_clickContinue;
    engine::Ref<CommonMoneyAnimUI> m_moneyAnim;
    engine::Ref<engine::Text> m_resultDishName;
    engine::Ref<engine::Text> m_loseDishName;
    engine::Ref<engine::Image> m_shade;  // the dim behind the panel
    float m_shadeAlpha = 0.4f;
    float m_fadeTime = 0.2f;             // seconds the dim, the panels and the button fade
    float m_panelDropTime = 0.5f;        // seconds the result panel takes to drop in
    float m_coinGroupFadeTime = 0.6f;    // the coin counter's fade-in, as the panel drops
    float m_windowCoinCountTime = 1.0f;  // a win's count-up to the reward
    float m_hudCoinCountTime = 1.2f;     // the HUD's count-up after the coins land

private:
    void StoreReward();
    void UpdateCoinTxt();
    void OnWinMoveFinish();
    void OnMoneyAnimFlyFinish();
    void OnAddMoneyAnimFinish();
    void Reset();
    // Counts m_currentCoinValue to `to`; the tween dies with the window.
    void CountCoinsTo(int to, float duration, std::function<void()> onStep, std::function<void()> onDone);
    void ShowHudCoins();
    void FadeShadeTo(float alpha);
    void FadeIn(engine::GameObject& object) const;
    void FadeOut(engine::GameObject& object) const;
    void SendNextEvent();
    static MainHUD* Hud();

    int32_t m_currentCoinValue = 0;
    int32_t m_getCoin = 0;
    int32_t m_coinsBefore = 0;  // the stored total before this level's reward
    bool m_isWin = false;
    bool m_hasPlayMoneyAnim = false;
    float m_winInitPosY = 0.0f;
};
