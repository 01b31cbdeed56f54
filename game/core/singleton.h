#pragma once
// Singleton<T>: the service singleton. The first Instance() creates the service on a scene
// object of its own, "[Singleton] - T", that survives scene loads. A component of type T placed
// in a scene is never adopted. Once its object is destroyed the service counts as absent.
// The per-type lock is re-entrant, so the service's own creation may ask Has() of its type.

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

#include <mutex>
#include <string>

namespace Kavo {

template <class T>
class Singleton {
public:
    Singleton() = delete;

    static T& Instance() {
        std::lock_guard lock(m_lock);
        if (T* live = Live()) return *live;
        const std::string typeName = engine::ShortTypeName(typeid(T));
        engine::World& world = engine::World::Current();
        engine::GameObject& object = world.CreateGameObject("[Singleton] - " + typeName);
        world.DontDestroyOnLoad(object);
        T& created = object.AddComponent<T>();
        m_instance = engine::Ref<T>(created);
        engine::Log::Info("[Singleton] - \"{0}\" has set up.", typeName);
        return created;
    }

    static bool Has() {
        std::lock_guard lock(m_lock);
        return Live() != nullptr;
    }

    static void Remove() {
        std::lock_guard lock(m_lock);
        T* live = Live();
        if (!live) return;
        engine::GameObject& object = live->GetGameObject();
        object.GetWorld().Destroy(object);
        m_instance.Reset();
    }

private:
    // The held service while its object lives and is not about to be destroyed.
    static T* Live() {
        T* held = m_instance.Get();
        return held && !held->IsDestroyPending() && !held->GetGameObject().IsDestroyPending() ? held : nullptr;
    }

    static inline std::recursive_mutex m_lock;
    static inline engine::Ref<T> m_instance;
};

}  // namespace Kavo
