#pragma once
// Obstacle: the map patterns' "Obstacle" unit, taken from its pool. Its PackData names its
// kind (ObstacleKind); the unit shows that kind's look, sizes its trigger to it, and a pan
// slides from side to side. The chef running into it sends ON_PLAYER_HIT_OBSTACLE, once.

#include "engine/core/ref.h"
#include "game/level/base_pattern.h"
#include "game/level/obstacle_kind.h"

#include <array>
#include <optional>

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

class Obstacle : public BasePattern {
public:
    // Set by the template: each kind's look, by the kind's number, and the trigger.
    std::array<engine::Ref<engine::GameObject>, EnumNames<ObstacleKind>::kEntries.size()> m_looks;
    engine::Ref<engine::BoxCollider> m_trigger;

    std::string PackData() const override;
    // Settings that name no kind write an error line and make a counter (the level plan's check
    // refuses such a pattern before it is ever laid).
    void InitPackData(const std::string& dataStr) override;
    ObstacleKind Kind() const { return m_kind; }
    bool WasHit() const { return m_hit; }

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Become(ObstacleKind kind);

    ObstacleKind m_kind = ObstacleKind::Counter;
    bool m_hit = false;
    std::optional<float> m_restX;  // a pan's place, taken where the pattern put it
    float m_swingTime = 0.0f;
};
