/*
 * Runs the clock of one clip and tells the device's backend of each change. OnEnable fetches the
 * world's device and OnDisable gives it up, so m_device is set only in between. AudioDevice::Step
 * calls Advance, which moves the time and then wraps, ends or updates the sound; this clock
 * decides when a clip ends, not the backend.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again does not interrupt it.
    if (clip == m_clip) return;
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { m_volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!m_device) {
        Log::Warning("Cannot play the disabled audio source on {0}", GetGameObject().Name());
        return;
    }
    if (!m_clip) return;
    // A paused source is stopped here too, because m_playing stays true during a pause.
    if (m_playing) m_device->Backend().Stop(*this);
    m_playing = true;
    m_paused = false;
    m_time = 0.0;
    m_playFrame = GetGameObject().GetWorld().GetTime().frameCount;
    m_device->Backend().Play(*this);
}

void AudioSource::Stop() {
    const bool wasPlaying = m_playing;
    m_playing = false;
    m_paused = false;
    m_time = 0.0;
    if (wasPlaying && m_device) m_device->Backend().Stop(*this);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    m_paused = true;
    // The device needs no null check: m_playing is set only while there is one, and OnDisable
    // clears it before letting the device go.
    m_device->Backend().Pause(*this);
}

void AudioSource::UnPause() {
    if (!IsPaused()) return;
    m_paused = false;
    m_device->Backend().Play(*this);
}

void AudioSource::SetTime(float seconds) {
    const double length = m_clip ? m_clip->length : 0.0;
    m_time = std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::OnEnable() {
    m_device = &GetGameObject().GetWorld().GetAudio();
    m_device->Register(*this);
}

void AudioSource::OnDisable() {
    // Stop comes first because it reaches the backend through m_device.
    Stop();
    m_device->Unregister(*this);
    m_device = nullptr;
}

void AudioSource::Advance(float deltaTime) {
    if (!IsPlaying()) return;
    // The frame Play was called in is where the clip's time starts.
    if (m_playFrame == GetGameObject().GetWorld().GetTime().frameCount) return;
    // A negative pitch also runs forward: at -2, half a second adds 1 second.
    m_time += static_cast<double>(deltaTime) * std::abs(m_pitch);
    const double length = m_clip->length;
    if (m_time + kClipEndTolerance >= length) {
        if (!m_loop) {
            m_playing = false;
            m_time = 0.0;
            m_device->Backend().Finish(*this);
            return;
        }
        // A clip of 3 seconds that reaches 3.25 goes on at 0.25. The max covers a time just short
        // of the length that the tolerance already counts as the end.
        m_time = length > 0.0 ? std::fmod(std::max(0.0, m_time - length), length) : 0.0;
    }
    m_device->Backend().Update(*this);
}

}  // namespace engine
