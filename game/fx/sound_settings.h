#pragma once
// SoundSettings: the player's sound switch. Kept in the preferences under SOUND_ON_KEY (on when
// never stored) and applied to the audio device, so music and effects fall silent alike.

namespace Kavo::Audio {

class SoundSettings {
public:
    SoundSettings() = delete;

    static constexpr const char* SOUND_ON_KEY = "SOUND_ON_KEY";

    static bool IsOn();
    // Stores and saves the switch, then mutes or unmutes the device.
    static void SetOn(bool on);
    static void Toggle() { SetOn(!IsOn()); }
    // Mutes the device as the stored switch says.
    static void Apply();
};

}  // namespace Kavo::Audio
