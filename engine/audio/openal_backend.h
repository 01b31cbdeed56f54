#pragma once
// OpenAlBackend: the sound card through OpenAL. Each playing source is an OpenAL source over
// its clip's samples, uploaded once per clip into a buffer; volume, pitch, loop and mute
// follow the source every frame, and its place in the clip follows the device's time. Plain
// AL and ALC calls only, so the browser's OpenAL plays it too.

#include "engine/audio/audio_backend.h"

#include <memory>

namespace engine {

class OpenAlBackend final : public AudioBackend {
public:
    // The default output device, or nullptr with one warning when none opens (no sound card,
    // a sound server that refuses): the game then plays on without sound.
    static std::unique_ptr<OpenAlBackend> Open();
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    void Play(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Update(const AudioSource& source) override;
    void SetMuted(bool muted) override;
    void SetPaused(bool paused) override;

private:
    struct Output;
    explicit OpenAlBackend(std::unique_ptr<Output> output);

    std::unique_ptr<Output> m_output;
};

// The OpenAL backend where a device opens, else the null backend.
std::unique_ptr<AudioBackend> OpenSoundOutput();

}  // namespace engine
