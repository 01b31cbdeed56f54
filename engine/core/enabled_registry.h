#pragma once
// EnabledRegistry: one list per component type of its enabled components, across worlds, in the
// order they were enabled; the components add themselves in OnEnable and leave in OnDisable.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
std::vector<T*>& EnabledRegistry() {
    static std::vector<T*> enabled;
    return enabled;
}

template <class T>
void Register(T* component) {
    EnabledRegistry<T>().push_back(component);
}

template <class T>
void Unregister(T* component) {
    std::erase(EnabledRegistry<T>(), component);
}

}  // namespace engine
