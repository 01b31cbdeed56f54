/*
 * Treats the stored preference as the one source of truth: SetOn writes and saves it, then Apply
 * reads it back through IsOn to set the mute.
 */
#include "game/fx/sound_settings.h"

#include "engine/audio/audio_device.h"
#include "engine/core/world.h"

namespace Kavo::Audio {

bool SoundSettings::IsOn() { return engine::World::Current().GetPrefs().GetInt(SOUND_ON_KEY, 1) != 0; }

void SoundSettings::SetOn(bool on) {
    engine::Prefs& prefs = engine::World::Current().GetPrefs();
    prefs.SetInt(SOUND_ON_KEY, on ? 1 : 0);
    prefs.Save();
    Apply();
}

void SoundSettings::Apply() { engine::World::Current().GetAudio().SetMuted(!IsOn()); }

}  // namespace Kavo::Audio
