#include "game/fx/audio_fade_script.h"

#include "engine/core/time.h"

#include <algorithm>

namespace Kavo::Audio {

engine::Routine AudioFadeScript::FadeOut(engine::Ref<engine::AudioSource> audioSource, float FadeTime) {
    if (!audioSource) co_return;
    const float startVolume = audioSource->Volume();
    while (audioSource && audioSource->Volume() > 0.0f) {
        audioSource->SetVolume(audioSource->Volume() - startVolume * engine::Time::DeltaTime() / FadeTime);
        co_await engine::WaitForNextFrame{};
    }
    if (!audioSource) co_return;
    audioSource->Stop();
    audioSource->SetVolume(startVolume);
}

engine::Routine AudioFadeScript::FadeIn(engine::Ref<engine::AudioSource> audioSource, float FadeTime,
                                       float fromVolume) {
    if (!audioSource) co_return;
    const float finalVolume = audioSource->Volume();
    const bool playing = audioSource->IsPlaying();
    audioSource->SetVolume(playing ? std::min(fromVolume, finalVolume) : 0.0f);
    if (!playing) audioSource->Play();
    while (audioSource && audioSource->Volume() < finalVolume) {
        audioSource->SetVolume(audioSource->Volume() + finalVolume * engine::Time::DeltaTime() / FadeTime);
        co_await engine::WaitForNextFrame{};
    }
    if (audioSource) audioSource->SetVolume(finalVolume);
}

}  // namespace Kavo::Audio
