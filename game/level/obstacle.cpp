/*
 * Gives a pooled obstacle its kind, moves it if that kind sweeps, and reports the player's first
 * touch. InitPackData hands the kind to Become, which resets the state that Update and
 * OnTriggerEnter rely on.
 */
#include "game/level/obstacle.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/ui/consts.h"

#include <cmath>
#include <numbers>

std::string Obstacle::PackData() const { return std::string(EnumHelper::Name(m_kind)); }

void Obstacle::InitPackData(const std::string& dataStr) {
    const std::optional<ObstacleKind> kind = ObstacleKindOf(dataStr);
    if (!kind) engine::Log::Error("no this obstacle = {0} can build; it is a counter", dataStr);
    Become(kind.value_or(ObstacleKind::Counter));
}

// Clears what an earlier use of the unit left behind, so it can be hit again and takes a new rest
// place.
void Obstacle::Become(ObstacleKind kind) {
    m_kind = kind;
    m_hit = false;
    m_restX.reset();
    m_swingTime = 0.0f;
    for (size_t i = 0; i < m_looks.size(); ++i)
        if (m_looks[i]) m_looks[i]->SetActive(i == static_cast<size_t>(kind));
    if (!m_trigger) return;
    const ObstacleShape& shape = ShapeOf(kind);
    m_trigger->SetSize({shape.size.x, shape.height, shape.size.y});
    // Raised by half its height so the box stands on the ground.
    m_trigger->SetCenter({0.0f, shape.height / 2, 0.0f});
}

void Obstacle::Update() {
    const ObstacleShape& shape = ShapeOf(m_kind);
    if (shape.sweep <= 0.0f) return;
    engine::Transform& t = GetTransform();
    glm::vec3 at = t.LocalPosition();
    // Taken on the first update, after the pattern has placed the unit.
    if (!m_restX) m_restX = at.x;
    m_swingTime += engine::Time::DeltaTime();
    // A pan with sweep 1 and period 2 is 1 unit right of its place after 0.5 seconds.
    at.x = *m_restX + shape.sweep * std::sin(2.0f * std::numbers::pi_v<float> * m_swingTime / shape.period);
    t.SetLocalPosition(at);
}

void Obstacle::OnTriggerEnter(engine::Collider& other) {
    if (m_hit || !other.GetGameObject().CompareTag(Consts::Tag::Player)) return;
    m_hit = true;
    Kavo::Singleton<Kavo::Event::EventManager>::Instance().SendEvent(EGameEventTypes::ON_PLAYER_HIT_OBSTACLE, {});
}
