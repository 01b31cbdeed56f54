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
    // Silent at once.
    virtual void Stop(const AudioSource& source) = 0;
    // The source reached its clip's end in game time. What the sound card has still to play of
    // it plays to the end; the source itself may start again meanwhile.
    virtual void Finish(const AudioSource& source) { Stop(source); }
    // Once per frame for each playing source: its clip, volume, pitch, loop and mute as now.
    virtual void Update(const AudioSource& source) = 0;
    // Once per frame after the sources, with the gain of the whole mix that keeps it within
    // its headroom.
    virtual void EndFrame(float mixGain) { (void)mixGain; }
    // The whole output silent, or heard again.
    virtual void SetMuted(bool muted) = 0;
    // Holds every source where it is, and sources started meanwhile, until resumed.
    virtual void SetPaused(bool paused) = 0;
    // The clip cache let its clips go: what the backend holds of clips no source plays goes too.
    virtual void ReleaseUnusedClips() {}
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
