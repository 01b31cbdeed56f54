/*
 * Looks up each kind of feedback as a strength and a duration and plays that pair on devices
 * opened once, in the constructor. Play sends it to the haptic device first, then to the
 * controllers if the request allows them. The destructor closes the same handles before it
 * releases the subsystems.
 */
#include "engine/platform/sdl_haptics.h"

#include <SDL.h>

#include <cstdint>

namespace engine {

namespace {

struct Rumble {
    float strength;  // 0..1
    uint32_t milliseconds;
};

// How each kind of feedback feels as a rumble; None is no rumble.
Rumble RumbleOf(HapticType type) {
    switch (type) {
        case HapticType::Selection: return {0.2f, 20};
        case HapticType::Success: return {0.5f, 100};
        case HapticType::Warning: return {0.6f, 120};
        case HapticType::Failure: return {0.8f, 150};
        case HapticType::LightImpact: return {0.3f, 40};
        case HapticType::MediumImpact: return {0.5f, 60};
        case HapticType::HeavyImpact: return {0.8f, 80};
        case HapticType::RigidImpact: return {0.7f, 30};
        case HapticType::SoftImpact: return {0.3f, 60};
        case HapticType::None: break;
    }
    return {0.0f, 0};
}

}  // namespace

SdlHaptics::SdlHaptics() {
    // When this fails, both device members stay empty, so Play finds nothing to drive and the
    // destructor has nothing to release.
    m_started = SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_started) return;
    // The loop ends at the first device that passes all three checks; one that opens but cannot
    // rumble is closed at once.
    for (int i = 0; i < SDL_NumHaptics() && !m_haptic; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
            m_haptic = haptic;
        else if (haptic)
            SDL_HapticClose(haptic);
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            if (SDL_GameController* controller = SDL_GameControllerOpen(i)) m_controllers.push_back(controller);
}

SdlHaptics::~SdlHaptics() {
    for (void* controller : m_controllers) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
    if (m_haptic) SDL_HapticClose(static_cast<SDL_Haptic*>(m_haptic));
    if (m_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
}

void SdlHaptics::Play(const HapticRequest& request) {
    const Rumble rumble = RumbleOf(request.type);
    if (rumble.milliseconds == 0) return;
    if (m_haptic) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(m_haptic), rumble.strength, rumble.milliseconds);
    if (!request.allowRumble) return;
    // Controller motors take a 16-bit strength: 0.5 times 65535 is 32767.5, cut to 32767.
    const auto motor = static_cast<uint16_t>(rumble.strength * 0xFFFF);
    for (void* handle : m_controllers) {
        auto* controller = static_cast<SDL_GameController*>(handle);
        // Requests name a controller by its instance id, which differs from the device index it
        // was opened with. A negative id addresses every opened controller.
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (request.controllerId < 0 || request.controllerId == id)
            SDL_GameControllerRumble(controller, motor, motor, rumble.milliseconds);
    }
}

}  // namespace engine
