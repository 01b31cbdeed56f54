#pragma once
// Haptics: the phone's haptic feedback. A phone build installs its own service; the desktop
// one does nothing; tests install FakeHaptics (fake_haptics.h). Main thread only.

#include <memory>

namespace engine {

class Component;

enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

struct HapticRequest {
    HapticType type = HapticType::None;
    // A plain vibration where the device has no haptic engine.
    bool fallbackToVibration = false;
    // A rumble on a connected gamepad as well.
    bool allowRumble = false;
    // Runs the routines of patterns played over time; none for one-shot feedback.
    Component* support = nullptr;
    // The gamepad to rumble; -1 for any.
    int controllerId = -1;
};

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(const HapticRequest& request) = 0;

    // The installed service; the desktop one until another is set.
    static Haptics& Service();
    // Installs a service; nullptr brings back the desktop one.
    static void SetService(std::shared_ptr<Haptics> service);
};

// Desktop: no haptic engine, every request is dropped.
class DesktopHaptics final : public Haptics {
public:
    void Play(const HapticRequest&) override {}
};

}  // namespace engine
