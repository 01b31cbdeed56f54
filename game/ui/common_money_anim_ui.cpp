/*
 * Clones a random number of coins, sends each to the target and separately schedules the finish
 * callback. That callback runs on a timer and does not wait for landings.
 */
#include "game/ui/common_money_anim_ui.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/delayed_calls.h"
#include "game/ui/common_money_anim_unit.h"

void CommonMoneyAnimUI::Play(const glm::vec3& targetPos, std::function<void()> animFinishCb,
                             const std::function<void()>& coinLandCb) {
    if (!m_unit) {
        engine::Log::Error("CommonMoneyAnimUI {0} has no coin to clone", GetGameObject().Name());
    } else {
        engine::World& world = GetGameObject().GetWorld();
        // The upper bound is exclusive, hence the + 1 that makes 14 coins possible.
        const int count = engine::Random::Range(kMinCoins, kMaxCoins + 1);
        for (int i = 0; i < count; ++i) {
            engine::GameObject* clone = world.Clone(m_unit->GetGameObject(), &GetTransform());
            CommonMoneyAnimUnit* coin = clone ? clone->GetComponent<CommonMoneyAnimUnit>() : nullptr;
            if (!coin) continue;
            // The burst offset is added to the coin's current position, so it is placed before
            // PlayAnim.
            clone->GetTransform().SetPosition(GetTransform().Position());
            clone->SetActive(true);
            coin->m_onLand = coinLandCb;
            coin->PlayAnim(targetPos);
        }
    }
    // Scheduled even when there is no coin to clone, so a caller waiting for the callback still
    // moves on.
    engine::DelayedCall(
        kFinishDelay,
        [animFinishCb = std::move(animFinishCb)] {
            if (animFinishCb) animFinishCb();
        },
        this);
}
