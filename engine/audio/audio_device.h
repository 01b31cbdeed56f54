#pragma once
// The sound output: advances every playing source in game time once per frame and hands the
// sound to its backend, the null backend headless. It keeps the mix within its headroom: when
// the peaks of what plays at once (each clip's peak times its volume) add up past kHeadroom, the
// whole mix is turned down to fit at once, and comes back up slowly. It also keeps the clip
// cache.

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip_cache.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;

class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioBackend& Backend() { return *m_backend; }
    // Sources that play now keep playing in the device's time on the new backend, muted and
    // paused as the device is.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    // Silences music and effects alike; the sources play on as before.
    bool Muted() const { return m_muted; }
    void SetMuted(bool muted);
    // While the application is away: the backend holds every sound until resumed. Game time
    // stands still meanwhile, so the sources' time does too.
    bool Paused() const { return m_paused; }
    void SetPaused(bool paused);

    AudioClipCache& Clips() { return m_clips; }
    // Forgets every cached clip; the backend lets go of those no source plays.
    void ClearClips();

    // The loudest the mix may reach, of full scale.
    static constexpr float kHeadroom = 0.95f;
    // The gain of the whole mix this frame, 1 while it has room.
    float MixGain() const { return m_mixGain; }

    // Enabled sources; a source signs itself on and off.
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    // Advances every playing source by the frame's time and sets the mix's gain.
    void Step(float deltaTime);

private:
    std::unique_ptr<AudioBackend> m_backend;
    AudioClipCache m_clips;
    std::vector<AudioSource*> m_sources;
    bool m_muted = false;
    bool m_paused = false;
    float m_mixGain = 1.0f;
};

}  // namespace engine
