#pragma once
// The bridge to the phone platform's classes: static fields, static methods and methods of
// platform objects, reached by class and member name as the platform spells them. A failed
// lookup (no such class, member or object) gives the empty value; the bridge never throws.
//
// Backends: the desktop bridge (below) has no platform classes at all; a phone build installs
// its own; tests install FakePlatformBridge (fake_platform_bridge.h). Platform::Bridge() is the
// one installed now.

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A platform object held across the bridge (an activity, a content resolver).
class PlatformObject {
public:
    virtual ~PlatformObject() = default;
};

// What crosses the bridge: nothing, a string, or a platform object.
using BridgeValue = std::variant<std::monostate, std::string, std::shared_ptr<PlatformObject>>;

inline bool IsEmpty(const BridgeValue& value) { return std::holds_alternative<std::monostate>(value); }
// The string a value holds, or nullptr.
inline const std::string* AsString(const BridgeValue& value) { return std::get_if<std::string>(&value); }
// The object a value holds, or nullptr.
inline std::shared_ptr<PlatformObject> AsObject(const BridgeValue& value) {
    const auto* object = std::get_if<std::shared_ptr<PlatformObject>>(&value);
    return object ? *object : nullptr;
}

class PlatformBridge {
public:
    // The engine's player class on the phone; its static field "currentActivity" is the running
    // activity.
    static constexpr const char* kPlayerClass = "engine.platform.PlayerActivity";

    virtual ~PlatformBridge() = default;

    virtual BridgeValue GetStatic(const std::string& className, const std::string& fieldName) = 0;
    virtual BridgeValue CallStatic(const std::string& className, const std::string& methodName,
                                   const std::vector<BridgeValue>& args) = 0;
    // A method of an object; an empty object gives the empty value.
    virtual BridgeValue Call(const BridgeValue& object, const std::string& methodName,
                             const std::vector<BridgeValue>& args) = 0;
};

// Desktop: no platform classes, so every lookup gives the empty value.
class DesktopPlatformBridge : public PlatformBridge {
public:
    BridgeValue GetStatic(const std::string&, const std::string&) override { return {}; }
    BridgeValue CallStatic(const std::string&, const std::string&, const std::vector<BridgeValue>&) override {
        return {};
    }
    BridgeValue Call(const BridgeValue&, const std::string&, const std::vector<BridgeValue>&) override { return {}; }
};

// The engine-level registry of the bridge in use. Main thread only.
class Platform {
public:
    Platform() = delete;

    // The installed bridge; the desktop one until another is set.
    static PlatformBridge& Bridge();
    // Installs a bridge; nullptr brings back the desktop one.
    static void SetBridge(std::shared_ptr<PlatformBridge> bridge);
};

}  // namespace engine
