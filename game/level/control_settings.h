#pragma once
// ControlSettings: the player's control scheme, chosen in the pause window and kept in the saved
// progress under CONTROL_TYPE_KEY as the scheme's name ("SlideMove", "DragMove", "JoyStick").

#include "game/level/player_controller.h"

class ControlSettings {
public:
    ControlSettings() = delete;

    static constexpr const char* CONTROL_TYPE_KEY = "PLAYER_CONTROL_TYPE_KEY";

    // The stored scheme; `fallback` when none is stored, or when the stored value names none
    // (reported by the store: a warning, the file kept aside).
    static PlayerControlType Stored(PlayerControlType fallback);
    // Stores and saves the scheme, and the level's character steers by it from now on.
    static void Choose(PlayerControlType type);
};
