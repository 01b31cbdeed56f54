/*
 * Holds the components of one object and finds them by type, on the object itself, down through
 * its descendants or up through its ancestors. Lookups use dynamic_cast, so asking for a base
 * class also finds derived components, and those awaiting destruction are passed over. The tree is
 * walked through the transforms, and each step returns to the game object that owns the transform
 * reached.
 */
#pragma once
// GameObject: a name, tag, layer and active flag, a Transform, and the components it owns.
// Children hang off the transform in child order. Create them through the World.

#include "engine/core/component.h"
#include "engine/core/transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    World& GetWorld() const { return *m_world; }
    Transform& GetTransform() const { return *m_transform; }

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // The template path this object was built from, empty for objects built by hand.
    const std::string& TemplatePath() const { return m_templatePath; }

    // The constructor of T runs before the component has an owner, so it must not call
    // GetGameObject or GetTransform; Attach sets the owner. The returned reference stays valid as
    // the list grows, because only the owning pointers move.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // Gives the first match in list order, or nullptr when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !typed->IsDestroyPending())
                return typed;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : m_components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !typed->IsDestroyPending())
                found.push_back(typed);
        return found;
    }

    // Depth first over this object and its descendants, in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object hides its whole subtree too, since each child's own check fails
        // through its ancestors.
        if (includeInactive || ActiveInHierarchy())
            if (T* own = GetComponent<T>()) return own;
        for (Transform* child : m_transform->Children())
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Starts at this object itself and, unlike the downward search, takes no account of active
    // flags.
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = m_transform; t; t = t->Parent())
            if (T* found = t->GetGameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

private:
    friend class World;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        // An inactive object makes its descendants inactive, so the branch can end here.
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (Transform* child : m_transform->Children())
            child->GetGameObject().CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);

    World* m_world;
    // Not owning: the transform lives in m_components, put there by the constructor.
    Transform* m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_persistent = false;  // of a root object: survives scene loads
    std::string m_templatePath;
};

// Defined here because it needs the complete GameObject, which component.h only declares.
template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}

}  // namespace engine
