/*
 * Builds a fresh request for each call and hands it to the haptics service, so no state is kept
 * between calls.
 */
#include "game/fx/vibration_service.h"

namespace Kavo {

void VibrationService::Play(engine::HapticType type) {
    engine::HapticRequest request;
    request.type = type;
    request.fallbackToVibration = false;
    request.allowRumble = false;
    request.support = nullptr;
    request.controllerId = -1;
    engine::Haptics::Service().Play(request);
}

}  // namespace Kavo
