/*
 * SoundSettings owns the switch; m_shownOn only remembers what the caption last showed.
 */
#include "game/ui/sound_toggle.h"

#include "engine/ui/text.h"
#include "game/fx/sound_settings.h"

using Kavo::Audio::SoundSettings;

void SoundToggle::OnClick() {
    SoundSettings::Toggle();
    ShowSwitch();
}

void SoundToggle::OnEnable() { ShowSwitch(); }

void SoundToggle::Update() {
    // Compared each frame, so the text is rewritten only after a change made elsewhere.
    if (SoundSettings::IsOn() != m_shownOn) ShowSwitch();
}

void SoundToggle::ShowSwitch() {
    m_shownOn = SoundSettings::IsOn();
    if (m_caption) m_caption->SetText(m_shownOn ? ON_TEXT : OFF_TEXT);
}
