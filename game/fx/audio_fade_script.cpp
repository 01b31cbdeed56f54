/*
 * Ramps an audio source's volume step by step in coroutines. Both ramps take their reference level
 * from the source's volume when they begin, so the caller sets that volume first. Each rechecks
 * the source after every wait, because it can be destroyed between frames.
 */
#include "game/fx/audio_fade_script.h"

#include "engine/core/time.h"

namespace Kavo::Audio {

namespace {
constexpr float kQuietLevel = 0.2f;
constexpr float kQuietRate = 0.05f;
constexpr float kRate = 0.2f;
}  // namespace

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

engine::Routine AudioFadeScript::FadeIn(engine::Ref<engine::AudioSource> audioSource, float FadeTime) {
    if (!audioSource) co_return;
    const float finalVolume = audioSource->Volume();
    // With FadeTime 0.5, a target of 0.6 rises by 0.4 per second and takes about 1.5 s, while a
    // target of 0.1 rises by 0.1 per second and takes about 1 s.
    const float rate = finalVolume < kQuietLevel ? kQuietRate : kRate;
    audioSource->SetVolume(0.0f);
    audioSource->Play();
    while (audioSource && audioSource->Volume() < finalVolume) {
        audioSource->SetVolume(audioSource->Volume() + rate * engine::Time::DeltaTime() / FadeTime);
        co_await engine::WaitForNextFrame{};
    }
    // The last step can overshoot, so the exact target is set here.
    if (audioSource) audioSource->SetVolume(finalVolume);
}

}  // namespace Kavo::Audio
