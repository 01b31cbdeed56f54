/*
 * Passes a collider's changes on to the physics it is registered with and takes layer and tag from
 * its game object. OnEnable registers it, and OnDisable or the destructor takes it out again.
 * While m_physics is null the setters only store their value, which Physics::Add reads on
 * registration.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace engine {

Collider::~Collider() {
    if (m_physics) m_physics->Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    m_isTrigger = trigger;
    if (m_physics) m_physics->TriggerChanged(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    m_center = center;
    ShapeChanged();
}

int Collider::Layer() const { return GetGameObject().Layer(); }
const std::string& Collider::Tag() const { return GetGameObject().Tag(); }
bool Collider::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }

void Collider::SyncTransform() {
    if (m_physics) m_physics->Update(*this);
}

void Collider::ShapeChanged() { SyncTransform(); }

void Collider::OnEnable() {
    if (!m_physics) GetGameObject().GetWorld().GetPhysics().Add(*this);
}

void Collider::OnDisable() {
    if (m_physics) m_physics->Remove(*this);
}

// The first three columns are the local axes in world space; their lengths ignore rotation and
// lose the sign of a mirrored axis.
glm::vec3 Collider::AxisScales(const glm::mat4& localToWorld) {
    return {glm::length(glm::vec3(localToWorld[0])), glm::length(glm::vec3(localToWorld[1])),
            glm::length(glm::vec3(localToWorld[2]))};
}

glm::vec3 Collider::WorldCenter(const glm::mat4& localToWorld) const {
    return glm::vec3(localToWorld * glm::vec4(m_center, 1.0f));
}

}  // namespace engine
