#pragma once
// MainHUD: the in-game HUD with the stored coin count. It redraws on every coin change, is the
// target of the coin burst; its coin icon bumps as each coin lands and the whole coin pill
// pulses while coins are counted in.

#include "engine/core/ref.h"
#include "game/core/event_listener.h"
#include "game/ui/ui_window.h"

#include <memory>

namespace engine {
class Text;
class Transform;
}  // namespace engine

class MainHUD : public UIWindow {
public:
    // Hides like every window, then follows ON_PLAYER_COIN_CHANGE.
    void Awake() override;
    void OnDestroy() override;

    void Init();
    // Shows the stored coin count.
    void UpdateUI();
    void UpdateCoinTxt(int coin);
    engine::Transform* GetMoneyRoot() const { return m_coinRoot.Get(); }
    // Restarts the coin pill's pulse from scale 1.
    void PlayMoneyFlyAnim();
    // Restarts the coin icon's short bump from scale 1: a flying coin has landed on it.
    void PlayCoinLandBump();

    // Set by the template.
    engine::Ref<engine::Transform> m_coinRoot;
    engine::Ref<engine::Transform> m_coinIcon;
    engine::Ref<engine::Text> m_coinTxt;

private:
    void OnPlayerCoinChange(const Kavo::Event::EventData& arg);

    std::unique_ptr<Kavo::Event::EventListener> m_eventListener = std::make_unique<Kavo::Event::EventListener>();
};
