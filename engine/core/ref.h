#pragma once
// Ref<T>: the one way to hold another object. A weak handle that reads empty once its
// target has been destroyed, so a stale pointer can never be followed.

#include "engine/core/object.h"

#include <concepts>
#include <memory>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_token(target ? static_cast<const Object*>(target)->Token() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::derived_from<U, T>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        if (!m_token || !m_token->object) return nullptr;
        return static_cast<T*>(m_token->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { m_token.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<LifeToken> m_token;
};

}  // namespace engine
