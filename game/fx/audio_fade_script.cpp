/*
 * Linear volume ramps stepped by delta time, so how long they take does not hang on the frame
 * rate. Each routine takes the volume it finds at its start as its reference level, so a caller
 * sets that volume first. The source can be destroyed during a wait, which is why its reference is
 * tested again after each resume.
 */
#include "game/fx/audio_fade_script.h"

#include "engine/core/time.h"

#include <algorithm>

namespace Kavo::Audio {

namespace {
constexpr float kDuckDown = 0.05f;
constexpr float kDuckUp = 0.6f;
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
    // The ramp ends with the volume no longer above 0, so the level from before the fade is put
    // back for the next reader.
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
    // The last step can overshoot (target 0.9 over 0.5 s adds 0.036 in a 0.02 s frame), so the
    // exact target is set here.
    if (audioSource) audioSource->SetVolume(finalVolume);
}

engine::Routine AudioFadeScript::Duck(engine::Ref<engine::AudioSource> audioSource, float level, float holdTime) {
    if (!audioSource) co_return;
    const float full = audioSource->Volume();
    const float low = full * level;
    while (audioSource && audioSource->Volume() > low) {
        // At volume 0.9 and level 0.3, low is 0.27 and the drop of 0.63 is spread over kDuckDown;
        // max ends it exactly at low.
        audioSource->SetVolume(std::max(low, audioSource->Volume() - (full - low) * engine::Time::DeltaTime() / kDuckDown));
        co_await engine::WaitForNextFrame{};
    }
    for (float held = 0.0f; audioSource && held < holdTime; held += engine::Time::DeltaTime())
        co_await engine::WaitForNextFrame{};
    while (audioSource && audioSource->Volume() < full) {
        audioSource->SetVolume(std::min(full, audioSource->Volume() + (full - low) * engine::Time::DeltaTime() / kDuckUp));
        co_await engine::WaitForNextFrame{};
    }
}

}  // namespace Kavo::Audio
