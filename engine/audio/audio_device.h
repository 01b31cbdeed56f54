#pragma once
// The sound output: advances every playing source in game time once per frame and hands the
// sound to its backend, the null backend headless. It also keeps the clip cache.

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
    // Sources that play now keep playing in the device's time on the new backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    AudioClipCache& Clips() { return m_clips; }

    // Enabled sources; a source signs itself on and off.
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    // Advances every playing source by the frame's time.
    void Step(float deltaTime);

private:
    std::unique_ptr<AudioBackend> m_backend;
    AudioClipCache m_clips;
    std::vector<AudioSource*> m_sources;
};

}  // namespace engine
