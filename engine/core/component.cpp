/*
 * Reads a component's transform and active state through its owning game object, and passes
 * changes of its switch to the current world.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // A component without an owner only stores the flag.
    if (m_gameObject && World::HasCurrent()) World::Current().RefreshEnabled(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->ActiveInHierarchy();
}

}  // namespace engine
