#pragma once
// Component: the base of everything attached to a game object, with the lifecycle hooks the
// frame loop calls. Update, FixedUpdate and LateUpdate cost nothing per frame unless overridden.

#include "engine/core/object.h"

#include <cstdint>

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;

    // The behaviour's own switch; hooks run only while it and the object are on.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return m_started; }

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { m_hooks &= ~kUpdateHook; }
    virtual void FixedUpdate() { m_hooks &= ~kFixedUpdateHook; }
    virtual void LateUpdate() { m_hooks &= ~kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }

private:
    friend class GameObject;
    friend class World;

    static constexpr uint8_t kUpdateHook = 1;
    static constexpr uint8_t kFixedUpdateHook = 2;
    static constexpr uint8_t kLateUpdateHook = 4;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_startQueued = false;
    // Hooks still believed overridden; the base hook clears its bit the first time it runs.
    uint8_t m_hooks = kUpdateHook | kFixedUpdateHook | kLateUpdateHook;
};

}  // namespace engine

// Handlers of OnTriggerEnter use the full Collider.
#include "engine/physics/collider.h"
