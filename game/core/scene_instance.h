#pragma once
// SceneInstance<T>: how a scene controller's static Instance reaches the controller placed in
// the loaded scene. The held one is returned while it lives; once it is gone the first active
// T of the loaded scenes is looked up and held. It never creates one.

#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace Kavo {

template <class T>
class SceneInstance {
public:
    SceneInstance() = delete;

    static T* Get() {
        T* held = m_instance.Get();
        if (held && !held->IsDestroyPending()) return held;
        held = engine::World::HasCurrent() ? engine::World::Current().FindObjectOfType<T>() : nullptr;
        m_instance = engine::Ref<T>(held);
        return held;
    }

private:
    static inline engine::Ref<T> m_instance;
};

}  // namespace Kavo
