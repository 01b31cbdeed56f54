#pragma once
// AudioBackend: where the audio device sends its sources' sound. The device keeps the time of
// every source in game time, so what a backend does never changes what the game sees.
// Headless the null backend plays nothing.

namespace engine {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // The source starts or resumes at its Time().
    virtual void Play(const AudioSource& source) = 0;
    virtual void Pause(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    // Once per frame for each playing source: its clip, volume, pitch, loop and mute as now.
    virtual void Update(const AudioSource& source) = 0;
    // The whole output silent, or heard again.
    virtual void SetMuted(bool muted) = 0;
    // Holds every source where it is, and sources started meanwhile, until resumed.
    virtual void SetPaused(bool paused) = 0;
};

class NullAudioBackend final : public AudioBackend {
public:
    void Play(const AudioSource&) override {}
    void Pause(const AudioSource&) override {}
    void Stop(const AudioSource&) override {}
    void Update(const AudioSource&) override {}
    void SetMuted(bool) override {}
    void SetPaused(bool) override {}
};

}  // namespace engine
