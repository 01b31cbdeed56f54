#pragma once
// SdlHaptics: haptic feedback on the desktop through SDL: a rumble on the first haptic device
// that can rumble and, for requests that allow it, on connected game controllers. Without any
// such device every request is dropped, silently.

#include "engine/platform/haptics.h"

#include <vector>

namespace engine {

class SdlHaptics final : public Haptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Play(const HapticRequest& request) override;

private:
    void* m_haptic = nullptr;          // SDL_Haptic, kept out of this header
    std::vector<void*> m_controllers;  // SDL_GameController
    bool m_started = false;
};

}  // namespace engine
