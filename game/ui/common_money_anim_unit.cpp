/*
 * Moves one coin in two chained tweens, a short burst in local space and then a delayed flight to
 * a world position, and ends by switching the coin off and calling m_onLand.
 */
#include "game/ui/common_money_anim_unit.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tween_factories.h"

namespace {
constexpr float kBurstTime = 0.4f;
constexpr float kFlyTime = 0.6f;
constexpr float kFlyDelayMin = 0.2f;
constexpr float kFlyDelayMax = 0.4f;
}  // namespace

void CommonMoneyAnimUnit::PlayAnim(const glm::vec3& targetPos) {
    // Each axis is drawn separately, so offsets fill a square and a diagonal burst can exceed
    // m_flyRange in length.
    const float x = engine::Random::Range(-m_flyRange, m_flyRange);
    const float y = engine::Random::Range(-m_flyRange, m_flyRange);
    PlayAnim(targetPos, glm::vec3(x, y, 0.0f), kBurstTime);
}

// Both tweens move this coin's transform and die with it, so `this` outlives their callbacks.
void CommonMoneyAnimUnit::PlayAnim(const glm::vec3& targetPos, const glm::vec3& flyRange, float flyTime1) {
    engine::Transform& coin = GetTransform();
    engine::DOLocalMove(coin, coin.LocalPosition() + flyRange, flyTime1)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([this, targetPos] {
            engine::DOMove(GetTransform(), targetPos, kFlyTime)
                .SetEase(engine::Ease::InCubic)
                .SetDelay(engine::Random::Range(kFlyDelayMin, kFlyDelayMax))
                .OnComplete([this] { OnFlyAnimOK(); });
        });
}

void CommonMoneyAnimUnit::OnFlyAnimOK() {
    // The coin is already hidden when the callback runs.
    GetGameObject().SetActive(false);
    if (m_onLand) m_onLand();
}
