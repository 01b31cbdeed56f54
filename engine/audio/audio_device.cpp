/*
 * Moves the registered sources on once per frame and limits the loudness of their mix. Step
 * advances each source, adds up the peaks of those still playing and gives the backend the
 * resulting gain. A backend is present from construction on, and the mute and pause states are
 * kept here so that a new one can be given them.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kRecoveryPerSecond = 1.0f;
}  // namespace

AudioDevice::AudioDevice() : m_backend(std::make_unique<NullAudioBackend>()) {}

AudioDevice::~AudioDevice() = default;

void AudioDevice::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend is told to stop its sources while it still exists.
    for (AudioSource* source : m_sources)
        if (source->IsPlaying()) m_backend->Stop(*source);
    m_backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // Mute and pause go first, so the sources started below begin in the right state.
    m_backend->SetMuted(m_muted);
    m_backend->SetPaused(m_paused);
    for (AudioSource* source : m_sources)
        if (source->IsPlaying()) m_backend->Play(*source);
}

void AudioDevice::SetMuted(bool muted) {
    m_muted = muted;
    m_backend->SetMuted(muted);
}

void AudioDevice::SetPaused(bool paused) {
    m_paused = paused;
    m_backend->SetPaused(paused);
}

void AudioDevice::Register(AudioSource& source) {
    // A source listed twice would be advanced twice per frame.
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) m_sources.push_back(&source);
}

void AudioDevice::Unregister(AudioSource& source) { std::erase(m_sources, &source); }

void AudioDevice::ClearClips() {
    m_clips.Clear();
    m_backend->ReleaseUnusedClips();
}

void AudioDevice::Step(float deltaTime) {
    float peaks = 0.0f;
    for (AudioSource* source : m_sources) {
        source->Advance(deltaTime);
        if (source->IsPlaying() && !source->Mute()) peaks += source->Volume() * source->Clip()->peak;
    }
    // Down at once, so no peak gets through; back up over about a second, so the mix does not pump.
    const float fits = peaks > kHeadroom ? kHeadroom / peaks : 1.0f;
    // Two sources with peak and volume 1 add up to 2, so the gain drops to 0.475; once they end, a
    // step of 0.02 seconds raises it to 0.495.
    m_mixGain = fits < m_mixGain ? fits : std::min(fits, m_mixGain + kRecoveryPerSecond * deltaTime);
    m_backend->EndFrame(m_mixGain);
}

}  // namespace engine
