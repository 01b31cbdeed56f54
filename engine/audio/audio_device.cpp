/*
 * Holds the enabled sources and the backend that sounds them, and passes time, mute and pause on.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

// Starting with the null backend means m_backend can be used without a null check.
AudioDevice::AudioDevice() : m_backend(std::make_unique<NullAudioBackend>()) {}

AudioDevice::~AudioDevice() = default;

void AudioDevice::SetBackend(std::unique_ptr<AudioBackend> backend) {
    for (AudioSource* source : m_sources)
        if (source->IsPlaying()) m_backend->Stop(*source);
    m_backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // Mute and pause go first, so that sources handed over while the device is paused can be held
    // instead of heard.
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
    // A source listed twice would advance twice in a step.
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) m_sources.push_back(&source);
}

void AudioDevice::Unregister(AudioSource& source) { std::erase(m_sources, &source); }

void AudioDevice::Step(float deltaTime) {
    for (AudioSource* source : m_sources) source->Advance(deltaTime);
}

}  // namespace engine
