/*
 * An obstacle hit does two things: it throws the top carried item off in a tween of its own, and
 * it starts a stumble that Update and LateUpdate play out. Update ramps the player's speed from a
 * fraction back to the captured value, and LateUpdate tilts the chef and ends the stumble. The
 * tumbling item no longer depends on the stumble once launched.
 */
#include "game/level/chef_stumble.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tween_factories.h"
#include "game/core/game_event_types.h"
#include "game/level/ingredient_item.h"
#include "game/level/player_controller.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float kTumbleSide = 2.0f;    // how far out it lands
constexpr float kTumbleHeight = 1.0f;  // how high it flies over where it started
constexpr float kTumbleTurns = 1.5f;
constexpr float kShrinkFrom = 0.7f;  // of the tumble, when it starts to shrink away
}  // namespace

void ChefStumble::Awake() {
    m_eventListener = std::make_unique<Kavo::Event::EventListener>();
    m_eventListener->ListenForEvent(EGameEventTypes::ON_PLAYER_HIT_OBSTACLE,
                                    [this](const Kavo::Event::EventData&) { OnHit(); });
}

void ChefStumble::OnDestroy() {
    if (m_eventListener) m_eventListener->Destroy();
    m_eventListener.reset();
}

void ChefStumble::OnHit() {
    ++m_hits;
    PlayerController* player = m_player.Get();
    // Without a player the hit is counted, but no stumble starts.
    if (!player) return;
    if (IngredientItem* top = player->TakeTopIngredient()) Tumble(*top);
    // Captured only when no stumble is running. A second hit in mid-stumble would otherwise store
    // the slowed speed, and the chef would recover to that.
    if (!m_stumbling) m_runSpeed = player->m_speed;
    m_stumbling = true;
    m_elapsed = 0.0f;
}

void ChefStumble::Update() {
    if (!m_stumbling) return;
    m_elapsed += engine::Time::DeltaTime();
    PlayerController* player = m_player.Get();
    const float k = std::min(Progress(), 1.0f);
    // A straight ramp: with m_slowest 0.4, half way through the speed is 0.4 + 0.6 x 0.5 = 0.7 of
    // m_runSpeed.
    if (player) player->m_speed = m_runSpeed * (m_slowest + (1.0f - m_slowest) * k);
}

// After the controller has set the heading: the lean is added about the chef's own side axis.
void ChefStumble::LateUpdate() {
    if (!m_stumbling) return;
    const float k = std::min(Progress(), 1.0f);
    // Cleared here rather than in Update, so the final frame still writes full speed there and an
    // upright pose here, where the sine is back at about zero.
    if (k >= 1.0f) m_stumbling = false;
    engine::Transform& t = GetTransform();
    const float yaw = glm::radians(t.EulerAngles().y);
    const float lean = glm::radians(m_leanDegrees) * std::sin(std::numbers::pi_v<float> * k);
    // The rotation is rebuilt from the yaw alone, so last frame's lean is dropped rather than
    // added to.
    t.SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(lean, glm::vec3(1, 0, 0)));
}

void ChefStumble::Tumble(IngredientItem& item) {
    engine::Transform& t = item.GetTransform();
    // Detached with its world pose kept, before the start values are read, so the arc runs in
    // world space and no longer follows the chef.
    t.SetParent(nullptr, true);
    const glm::vec3 from = t.Position();
    const glm::vec3 scale = t.LocalScale();
    const glm::quat turnedFrom = t.Rotation();
    const float side = from.x >= 0.0f ? 1.0f : -1.0f;
    engine::Ref<engine::Transform> tumbling(&t);
    engine::DOFloat([] { return 0.0f; },
                    [tumbling, from, scale, turnedFrom, side](float k) {
                        engine::Transform* at = tumbling.Get();
                        if (!at) return;
                        // An arc out to the side, down to the floor, turning over as it goes.
                        const float y = (1.0f - k) * from.y + 4.0f * kTumbleHeight * k * (1.0f - k);
                        // The height is a straight descent to 0 plus a parabola that peaks midway:
                        // from a height of 2, k = 0.5 gives 1 + 1 = 2, and k = 1 gives 0.
                        at->SetPosition({from.x + side * kTumbleSide * k, y, from.z});
                        const float turn = 2.0f * std::numbers::pi_v<float> * kTumbleTurns * k;
                        at->SetRotation(turnedFrom * glm::angleAxis(turn, glm::vec3(0, 0, -side)));
                        // Full size up to k = 0.7, then linearly to nothing: k = 0.85 gives 0.15 /
                        // 0.3, half size.
                        const float left = k < kShrinkFrom ? 1.0f : (1.0f - k) / (1.0f - kShrinkFrom);
                        at->SetLocalScale(scale * left);
                    },
                    1.0f, m_tumbleTime)
        .SetEase(engine::Ease::Linear)
        .SetTarget(item.GetGameObject())
        .OnComplete([tumbling] {
            if (engine::Transform* at = tumbling.Get()) engine::Destroy(&at->GetGameObject());
        });
}
