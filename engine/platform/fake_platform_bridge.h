/*
 * Keeps scripted answers in three maps keyed by class and member name, and logs each lookup before
 * answering it. A static field holds a ready value, while a method holds a function that runs with
 * the call's arguments. An object carries just its class name, so objects of one class share their
 * scripted methods. Setting the same name again replaces the earlier answer.
 */
#pragma once
// FakePlatformBridge: a scriptable platform bridge for tests. Static fields and static methods
// are set by class and member name; methods of the objects it makes are set by the object's
// class and the method's name. Anything not set gives the empty value. Every lookup is recorded
// as "Class.member", in order.

#include "engine/platform/platform_bridge.h"

#include <functional>
#include <map>
#include <utility>

namespace engine {

class FakePlatformBridge : public PlatformBridge {
public:
    using Method = std::function<BridgeValue(const std::vector<BridgeValue>& args)>;

    // Call recognises the objects made here by this type.
    class Object : public PlatformObject {
    public:
        explicit Object(std::string className) : m_className(std::move(className)) {}
        const std::string& ClassName() const { return m_className; }

    private:
        std::string m_className;
    };

    // Returned as the base type, so it fits straight into a BridgeValue.
    std::shared_ptr<PlatformObject> NewObject(std::string className) {
        return std::make_shared<Object>(std::move(className));
    }
    void SetStaticField(const std::string& className, const std::string& fieldName, BridgeValue value) {
        m_fields[{className, fieldName}] = std::move(value);
    }
    void SetStaticMethod(const std::string& className, const std::string& methodName, Method method) {
        m_staticMethods[{className, methodName}] = std::move(method);
    }
    void SetMethod(const std::string& className, const std::string& methodName, Method method) {
        m_methods[{className, methodName}] = std::move(method);
    }
    const std::vector<std::string>& Calls() const { return m_calls; }

    BridgeValue GetStatic(const std::string& className, const std::string& fieldName) override {
        // Logged before the search, so a lookup with no answer is recorded too.
        m_calls.push_back(className + "." + fieldName);
        const auto found = m_fields.find({className, fieldName});
        return found == m_fields.end() ? BridgeValue{} : found->second;
    }
    BridgeValue CallStatic(const std::string& className, const std::string& methodName,
                           const std::vector<BridgeValue>& args) override {
        m_calls.push_back(className + "." + methodName);
        return Invoke(m_staticMethods, className, methodName, args);
    }
    BridgeValue Call(const BridgeValue& object, const std::string& methodName,
                     const std::vector<BridgeValue>& args) override {
        // An empty value, a string or a foreign object gives nullptr here; the call is then logged
        // as "(none).method" and gives the empty value. The raw pointer outlives AsObject's
        // temporary because `object` still holds a reference.
        const auto* fake = dynamic_cast<const Object*>(AsObject(object).get());
        const std::string className = fake ? fake->ClassName() : "(none)";
        m_calls.push_back(className + "." + methodName);
        return fake ? Invoke(m_methods, className, methodName, args) : BridgeValue{};
    }

private:
    using Key = std::pair<std::string, std::string>;

    static BridgeValue Invoke(const std::map<Key, Method>& methods, const std::string& className,
                              const std::string& methodName, const std::vector<BridgeValue>& args) {
        const auto found = methods.find({className, methodName});
        // The function runs anew on each call, so a test can count calls or answer by the
        // arguments.
        return found == methods.end() ? BridgeValue{} : found->second(args);
    }

    std::map<Key, BridgeValue> m_fields;
    std::map<Key, Method> m_staticMethods;
    std::map<Key, Method> m_methods;
    // Grows for the bridge's whole life; no method clears it.
    std::vector<std::string> m_calls;
};

}  // namespace engine
