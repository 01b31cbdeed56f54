/*
 * Ties an object to its world: the world is told about added components and about changes of the
 * active flag, which counts only while every ancestor is active too.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : Object(std::move(name)), m_world(&world), m_transform(transform.get()) {
    // Wired by hand, so OnComponentAdded is not called for the transform here.
    transform->m_gameObject = this;
    m_components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = m_transform; t; t = t->Parent())
        if (!t->GetGameObject().m_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // The world gets the state from before the flag flips.
    const bool wasActive = ActiveInHierarchy();
    m_activeSelf = active;
    m_world->OnHierarchyActiveChanged(*this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->m_gameObject = this;
    Component& added = *component;
    m_components.push_back(std::move(component));
    m_world->OnComponentAdded(added);
}

}  // namespace engine
