#pragma once
// Singleton<T>: the service singleton. The first Instance() creates the service on a scene
// object of its own, "[Singleton] - T", that survives scene loads. A component of type T placed
// in a scene is never adopted. Once its object is destroyed the service counts as absent.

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
        if (T* live = m_instance.Get(); live && !live->IsDestroyPending()) return *live;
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
        T* live = m_instance.Get();
        return live && !live->IsDestroyPending();
    }

    static void Remove() {
        if (!Has()) return;
        engine::World::Current().Destroy(m_instance->GetGameObject());
        m_instance.Reset();
    }

private:
    static inline std::mutex m_lock;
    static inline engine::Ref<T> m_instance;
};

}  // namespace Kavo
