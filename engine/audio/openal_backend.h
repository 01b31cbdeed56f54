#pragma once
// OpenAlBackend: the sound card through OpenAL. Each playing source is an OpenAL source (a
// voice): over its clip's samples, uploaded once per clip into a buffer, for a clip kept whole
// (an effect); over a few short buffers decoded as it plays, for a streamed clip (the music).
// Volume, pitch, loop and mute follow the source every frame. Once started, a voice plays at the sound card's pace: a
// voice whose clip ended in game time plays out and goes back to the idle voices only when the
// card says it stopped, and music is never moved to the game's clock while it plays. Only when
// the application comes back from a pause does each voice start again at its source's time,
// rising from silence over a few frames. A lost device (a headset pulled out) is written to the
// log once; the default device is opened again about once a second until one comes back, and
// what played goes on there. Plain AL and ALC calls, so the browser's OpenAL plays it too;
// the loopback device and the lost-device check are OpenAL Soft's, on the desktop.

#include "engine/audio/audio_backend.h"

#include <functional>
#include <memory>
#include <span>

namespace engine {

class OpenAlBackend final : public AudioBackend {
public:
    // The default output device, or nullptr with one warning when none opens (no sound card,
    // a sound server that refuses): the game then plays on without sound.
    static std::unique_ptr<OpenAlBackend> Open();
#ifndef __EMSCRIPTEN__
    // OpenAL Soft's loopback device: it mixes only when Render asks, in mono floats at
    // `frequency`, so a test hears exactly what each frame played. nullptr with a warning where
    // OpenAL has no loopback.
    static std::unique_ptr<OpenAlBackend> OpenLoopback(int frequency);
    // The loopback's next samples, one per element.
    void Render(std::span<float> samples);
    // Where no headset can be pulled out (a test): `present` says whether a device is there,
    // in place of the device's ALC_CONNECTED, and a lost device is opened again only while it
    // says so. A loopback backend opens a loopback again.
    void StandInForDevice(std::function<bool()> present);
#endif
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    void Play(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Finish(const AudioSource& source) override;
    void Update(const AudioSource& source) override;
    void EndFrame(float mixGain) override;
    void SetMuted(bool muted) override;
    void SetPaused(bool paused) override;
    void ReleaseUnusedClips() override;

private:
    struct Output;
    explicit OpenAlBackend(std::unique_ptr<Output> output);
    void WatchDevice();
    void Reopen();
    // The source's voice starts afresh at the source's time, rising from silence.
    void Restart(const AudioSource& source);

    std::unique_ptr<Output> m_output;
};

// The OpenAL backend where a device opens, else the null backend.
std::unique_ptr<AudioBackend> OpenSoundOutput();

}  // namespace engine
