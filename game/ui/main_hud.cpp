#include "game/ui/main_hud.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_factories.h"
#include "engine/ui/text.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"

#include <string>

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.1f;
}  // namespace

void MainHUD::Awake() {
    UIWindow::Awake();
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

void MainHUD::UpdateCoinTxt(int coin) {
    if (m_coinTxt) m_coinTxt->SetText(std::to_string(coin));
}

void MainHUD::PlayMoneyFlyAnim() {
    engine::Transform* root = m_coinRoot.Get();
    if (!root) return;
    engine::DOKill(*root);
    root->SetLocalScale(glm::vec3(1.0f));
    engine::DOScale(*root, kPulseScale, kPulseTime).SetLoops(2, engine::LoopType::Yoyo);
}

// The payload is not read: the HUD always shows what is stored.
void MainHUD::OnPlayerCoinChange(const Kavo::Event::EventData&) { UpdateUI(); }
