/*
 * Gives objects their ids, life tokens and readable type names, and passes destruction requests to
 * the current world.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : type.name();
    // Keeps what follows the last "::", so engine::Transform gives Transform.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Object::Object(std::string name)
    : m_instanceId(g_nextInstanceId.fetch_add(1)),
      m_name(std::move(name)),
      m_token(std::make_shared<LifeToken>(LifeToken{this})) {}

// Refs may outlive the object, as they share the token.
Object::~Object() { m_token->object = nullptr; }

std::string Object::ToString() const { return m_name + " (" + ShortTypeName(typeid(*this)) + ")"; }

void Destroy(Object* object) {
    if (object && World::HasCurrent()) World::Current().Destroy(*object);
}

}  // namespace engine
