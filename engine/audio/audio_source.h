#pragma once
// AudioSource: plays one clip at a time with a volume, pitch, loop and mute. Its time runs in
// real frame time (the sound card's, whatever the game's time scale or pause) at |pitch| clip
// seconds per second from the frame Play is called, so a clip that does not loop stops after
// length / |pitch| seconds. Only an enabled source plays; disabling
// one stops it.

#include "engine/core/component.h"

#include <memory>

namespace engine {

struct AudioClip;
class AudioDevice;

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    // A different clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // 0..1; values outside are clamped.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }

    // Starts the clip from its beginning; without a clip nothing plays. A disabled source
    // logs a warning and stays silent.
    void Play();
    void Stop();
    // Holds the time until UnPause; a paused source is not playing.
    void Pause();
    void UnPause();
    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_playing && m_paused; }

    // Seconds into the clip.
    float Time() const { return static_cast<float>(m_time); }
    // Clamped to the clip's length.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioDevice;
    void Advance(float deltaTime);

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playing = false;
    bool m_paused = false;
    double m_time = 0.0;
    int m_playFrame = -1;
    AudioDevice* m_device = nullptr;  // the world's device while enabled
};

}  // namespace engine
