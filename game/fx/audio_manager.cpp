/*
 * Plays music and effects by name through audio sources that hang under one root object. A music
 * request loads its clip, fades the current source out, moves the index on and fades the next
 * source in. An effect's source goes round a cycle: taken from the idle queue or newly made, held
 * by its timer while it sounds, then back to the queue directly or by way of m_playingOut. Awake
 * has to run first, since it makes the root and the music sources.
 */
#include "game/fx/audio_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routines.h"
#include "engine/core/world.h"
#include "game/core/base_timer.h"
#include "game/core/singleton.h"
#include "game/core/timer_manager.h"
#include "game/fx/audio_fade_script.h"

#include <fmt/format.h>

#include <vector>

namespace Kavo::Audio {

namespace {
constexpr const char* kNewObjectName = "New Game Object";
constexpr int kBgmSourceCount = 2;
// Twice the fade-in time, so the tracks overlap: after 0.5 s a track started from silence is at
// full volume and the old one at about half.
constexpr float kBgmFadeOutTime = 1.0f;
constexpr float kBgmFadeInTime = 0.5f;
}  // namespace

void AudioManager::Awake() {
    engine::World& world = GetGameObject().GetWorld();
    m_root = &world.CreateGameObject(ROOT_NAME, &GetTransform()).GetTransform();
    CreateBGM();
    for (const auto& source : m_bgmAudioSources) source->SetVolume(0.0f);
}

void AudioManager::CreateBGM() {
    engine::World& world = GetGameObject().GetWorld();
    for (int i = 0; i < kBgmSourceCount; ++i) {
        engine::GameObject& object = world.CreateGameObject(kNewObjectName, m_root.Get());
        object.GetTransform().SetPosition(glm::vec3(0.0f));
        m_bgmAudioSources.emplace_back(object.AddComponent<engine::AudioSource>());
    }
}

engine::AudioSource* AudioManager::GetCurrentBGM() const {
    if (m_currentBgmIdx < 0 || m_currentBgmIdx >= static_cast<int>(m_bgmAudioSources.size())) return nullptr;
    return m_bgmAudioSources[static_cast<size_t>(m_currentBgmIdx)].Get();
}

// Stopping a half-done fade-out means its final Stop and volume reset do not run: the source plays
// on at the volume it had reached, which OnLoadBGMComplete relies on to turn a track back.
void AudioManager::Fade(engine::AudioSource& source, engine::Routine fade) {
    engine::StopAllRoutines(source);
    engine::StartRoutine(source, std::move(fade));
}

void AudioManager::PlayBGM(const std::string& bgmName, bool isLoop, float volume) {
    if (m_bgmAudioSources.empty()) {
        engine::Log::Warning("[AudioManager] - not started yet, bgm = {0} does not play", bgmName);
        return;
    }
    engine::AudioSource* current = GetCurrentBGM();
    if (current && current->GetGameObject().Name().find(bgmName) != std::string::npos && current->IsPlaying()) return;
    // Loaded before any source is touched, so a failed load leaves the present track playing.
    const Clip clip = engine::AudioClip::Load(MUSIC_FOLDER + bgmName);
    if (!clip) {
        engine::Log::Error("[AudioManager] - no this bgm = {0} can play", bgmName);
        return;
    }
    if (current && current->IsPlaying()) Fade(*current, AudioFadeScript::FadeOut(current, kBgmFadeOutTime));
    // With two sources the index alternates between 0 and 1; it starts at 0, so the first track
    // plays on source 1.
    m_currentBgmIdx = (m_currentBgmIdx + 1) % static_cast<int>(m_bgmAudioSources.size());
    OnLoadBGMComplete(clip, isLoop, volume);
}

void AudioManager::OnLoadBGMComplete(const Clip& audioClip, bool isLoop, float volume) {
    engine::AudioSource* source = GetCurrentBGM();
    if (!source) return;
    // Still fading out the same track (a quick change back): it comes back from where it is,
    // not from its first beat.
    const float fadingFrom = source->IsPlaying() && source->Clip() == audioClip ? source->Volume() : 0.0f;
    source->GetGameObject().SetName(fmt::format(fmt::runtime(BGM_NAME), audioClip->name));
    source->SetClip(audioClip);
    source->SetLoop(isLoop);
    // FadeIn takes the volume it finds as its target, so this comes before the fade, and
    // fadingFrom is read before this line overwrites it. A track caught at 0.4 with a target of
    // 0.9 climbs the remaining 0.5 in about 0.28 s.
    source->SetVolume(volume);
    Fade(*source, AudioFadeScript::FadeIn(source, kBgmFadeInTime, fadingFrom));
}

void AudioManager::FadeoutBGM() {
    if (engine::AudioSource* current = GetCurrentBGM()) Fade(*current, AudioFadeScript::FadeOut(current, kBgmFadeOutTime));
}

void AudioManager::StopBGM() {
    if (engine::AudioSource* current = GetCurrentBGM()) current->Stop();
}

void AudioManager::AdjustBGMVolume(float volume) {
    if (engine::AudioSource* current = GetCurrentBGM()) current->SetVolume(volume);
}

void AudioManager::DuckBGM(float level, float seconds) {
    engine::AudioSource* current = GetCurrentBGM();
    if (current && current->IsPlaying()) Fade(*current, AudioFadeScript::Duck(current, level, seconds));
}

void AudioManager::AdjustSFXVolume(float volume) { m_sfxVolume = volume; }

void AudioManager::PlaySFX(const std::string& sfxName, float pitch) {
    const Clip clip = engine::AudioClip::Load(SFX_FOLDER + sfxName);
    if (!clip) {
        engine::Log::Error("[AudioManager] - no this sfx = {0} can play", sfxName);
        return;
    }
    OnLoadSFXComplete(clip, pitch);
}

void AudioManager::OnLoadSFXComplete(const Clip& audioClip, float pitch) {
    engine::AudioSource& source = GetSFXAudioSource();
    source.SetClip(audioClip);
    source.SetPitch(pitch);
    source.SetVolume(m_sfxVolume);
    source.Play();
    source.GetGameObject().SetName(fmt::format(fmt::runtime(SFX_NAME), audioClip->name));
    // The timer service outlives scenes, so its callback reaches the manager and the source
    // only while they live.
    auto onFinish = [manager = engine::Ref<AudioManager>(this)](const std::any& timerData) {
        if (AudioManager* live = manager.Get()) live->OnTimerFinish(timerData);
    };
    // While the effect sounds, its source is in neither the queue nor m_playingOut; the reference
    // in this timer leads back to it. The std::any must hold exactly this Ref type, or the cast in
    // OnTimerFinish gives null and the source is not handed back.
    Singleton<Timer::TimerManager>::Instance().Add(std::make_shared<Timer::BaseTimer>(
        audioClip->length, std::move(onFinish), std::any(engine::Ref<engine::AudioSource>(source))));
}

void AudioManager::Update() {
    // The predicate also does the handing back; std::erase_if calls it once per element, so no
    // entry is queued twice. A destroyed source is just dropped.
    std::erase_if(m_playingOut, [this](const engine::Ref<engine::AudioSource>& playing) {
        engine::AudioSource* source = playing.Get();
        if (source && source->IsPlaying()) return false;
        if (source) SetSFXAudioSource(*source);
        return true;
    });
}

engine::AudioSource& AudioManager::GetSFXAudioSource() {
    engine::AudioSource* source = nullptr;
    // References to destroyed sources are popped and skipped. A new source is made when the queue
    // runs out, so the pool grows with the number of effects that overlap.
    while (!source && !m_sfxAudioSources.empty()) {
        source = m_sfxAudioSources.front().Get();
        m_sfxAudioSources.pop();
    }
    if (!source) {
        engine::GameObject& object = GetGameObject().GetWorld().CreateGameObject(kNewObjectName, m_root.Get());
        source = &object.AddComponent<engine::AudioSource>();
    }
    source->GetGameObject().SetActive(true);
    return *source;
}

// Expects a source that has finished playing, which both callers test first. GetSFXAudioSource
// activates it again before its next Play.
void AudioManager::SetSFXAudioSource(engine::AudioSource& audioSource) {
    audioSource.GetTransform().SetParent(m_root.Get());
    audioSource.GetGameObject().SetActive(false);
    m_sfxAudioSources.emplace(audioSource);
}

void AudioManager::OnTimerFinish(const std::any& timerData) {
    const auto* ref = std::any_cast<engine::Ref<engine::AudioSource>>(&timerData);
    engine::AudioSource* source = ref ? ref->Get() : nullptr;
    if (!source) return;
    // A slowed clip outlasts its length: its source is handed back once it has played out.
    if (source->IsPlaying()) m_playingOut.push_back(*ref);
    else SetSFXAudioSource(*source);
}

}  // namespace Kavo::Audio
