/*
 * Launch hands a thing's children to a carrier object of their own, and Update plays that carrier
 * through a wait, a squash and a flight, all read off one clock. Each pose is computed from the
 * captured start and the elapsed time, not from the previous frame's pose.
 */
#include "game/fx/look_flight.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

LookFlight& LookFlight::Launch(engine::GameObject& thing, engine::Transform& target, const FlightShape& shape) {
    const engine::Transform& from = thing.GetTransform();
    engine::GameObject& look = thing.GetWorld().CreateGameObject(thing.Name() + " Flight");
    engine::Transform& carrier = look.GetTransform();
    // The carrier takes the thing's world pose before the children move over, because Update moves
    // and scales them about its origin.
    carrier.SetPosition(from.Position());
    carrier.SetRotation(from.Rotation());
    carrier.SetLocalScale(from.LossyScale());
    while (thing.GetTransform().ChildCount() > 0) thing.GetTransform().GetChild(0)->SetParent(&carrier, true);
    auto& flight = look.AddComponent<LookFlight>();
    flight.m_target = &target;
    flight.m_shape = shape;
    flight.m_from = carrier.Position();
    flight.m_size = carrier.LocalScale();
    return flight;
}

void LookFlight::Update() {
    m_elapsed += engine::Time::DeltaTime();
    const float t = m_elapsed - m_shape.delay;
    if (t < 0.0f) return;
    engine::Transform& carrier = GetTransform();
    if (t < m_shape.squashTime) {
        // Half a sine wave: a squash of 0.2 gives 1.2 times the width and 0.8 times the height
        // midway, then returns to the start size.
        const float squash = m_shape.squash * std::sin(glm::pi<float>() * t / m_shape.squashTime);
        carrier.SetLocalScale(m_size * glm::vec3(1.0f + squash, 1.0f - squash, 1.0f));
        return;
    }
    const float done = m_shape.flyTime > 0.0f ? std::min((t - m_shape.squashTime) / m_shape.flyTime, 1.0f) : 1.0f;
    const float eased = done * done;  // slow off, fast in
    // If the target is gone the carrier stops moving, but it still shrinks and is destroyed on
    // time.
    if (const engine::Transform* target = m_target.Get()) carrier.SetPosition(glm::mix(m_from, target->Position(), eased));
    carrier.SetLocalScale(m_size * glm::mix(1.0f, m_shape.endScale, eased));
    if (done >= 1.0f) engine::Destroy(&GetGameObject());
}
