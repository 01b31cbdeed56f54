/*
 * Keeps the coin counter in step with the stored total by listening for coin changes, and offers
 * two scale pulses for coins arriving.
 */
#include "game/ui/main_hud.h"

#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/fx/scale_punch.h"

#include <string>

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.2f;
constexpr float kLandBumpScale = 1.15f;
constexpr float kLandBumpTime = 0.15f;
}  // namespace

void MainHUD::Awake() {
    UIWindow::Awake();
    // The handler captures this, so the listener must not outlive the HUD; OnDestroy tears it
    // down.
    m_eventListener->ListenForEvent(
        EGameEventTypes::ON_PLAYER_COIN_CHANGE, [this](const Kavo::Event::EventData& arg) { OnPlayerCoinChange(arg); },
        false, 0);
}

void MainHUD::OnDestroy() {
    if (!m_eventListener) return;
    m_eventListener->Destroy();
    m_eventListener.reset();
}

void MainHUD::Init() { UpdateUI(); }

void MainHUD::UpdateUI() { UpdateCoinTxt(Kavo::Singleton<PlayerDataMgr>::Instance().Coin()); }

// Displays the given number without touching the stored one, which lets FinishUI show a running
// count. The next coin change event overwrites it with the stored total.
void MainHUD::UpdateCoinTxt(int coin) {
    if (m_coinTxt) m_coinTxt->SetText(std::to_string(coin));
}

// Pulses the whole coin group, once for each step of FinishUI's count-up.
void MainHUD::PlayMoneyFlyAnim() {
    if (engine::Transform* root = m_coinRoot.Get()) ScalePunch(*root, glm::vec3(kPulseScale), kPulseTime);
}

// Pulses the icon alone, once for each landing coin.
void MainHUD::PlayCoinLandBump() {
    if (engine::Transform* icon = m_coinIcon.Get()) ScalePunch(*icon, glm::vec3(kLandBumpScale), kLandBumpTime);
}

// The payload is not read: the HUD always shows what is stored.
void MainHUD::OnPlayerCoinChange(const Kavo::Event::EventData&) { UpdateUI(); }
