#pragma once
// VibrationService: one call for a haptic feedback of the phone, through the platform's
// haptics service.

#include "engine/platform/haptics.h"

namespace Kavo {

class VibrationService {
public:
    VibrationService() = delete;

    // No plain-vibration fallback, no gamepad rumble.
    static void Play(engine::HapticType type);
};

}  // namespace Kavo
