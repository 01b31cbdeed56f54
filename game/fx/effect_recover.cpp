#include "game/fx/effect_recover.h"

#include "engine/core/game_object.h"
#include "game/core/pool_manager.h"
#include "game/core/singleton.h"

void EffectRecover::OnEnable() {
    if (m_actionTime == 0.0f) return;
    // Cancelled on disable, which every destroy passes through, so `this` is alive when it runs.
    m_timer = engine::DelayedCall(m_actionTime, [this] {
        m_timer = {};
        Recover();
    });
}

void EffectRecover::OnDisable() {
    m_timer.Cancel();
    m_timer = {};
}

void EffectRecover::Recover() {
    if (m_isRecoverPool)
        Kavo::Singleton<Kavo::Pool::PoolManager>::Instance().RecoverObject(GetGameObject());
    else if (m_onlyDeactivate)
        GetGameObject().SetActive(false);
}
