#pragma once
// AudioManager: the game's music and sound effects. Music runs on two alternating sources, so
// a new track fades in on one while the last one fades out on the other. Each sound effect
// takes an idle source (or a new one), plays once, and a timer of the clip's length hands the
// source back to the idle queue, or once it has played out if it is still playing (a slowed
// clip). Clips load by name: music from "Music/", effects from "SFX/".
// A name without a clip writes an error line and changes nothing. A fade runs on its source,
// and a new fade on a source replaces the one running there, so quick changes of track never
// leave two ramps pulling one volume. Music calls before the manager wakes warn and do nothing.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routines.h"
#include "engine/core/transform.h"

#include <any>
#include <memory>
#include <queue>
#include <string>
#include <vector>

namespace Kavo::Audio {

class AudioManager : public engine::Component {
public:
    static constexpr const char* ROOT_NAME = "[AudioManager]";
    static constexpr const char* BGM_NAME = "[BGM] - {0}";
    static constexpr const char* SFX_NAME = "[SFX] - {0}";
    static constexpr const char* MUSIC_FOLDER = "Music/";
    static constexpr const char* SFX_FOLDER = "SFX/";

    // Builds "[AudioManager]" under this object with the two silent music sources.
    void Awake() override;
    // Hands back the effects that have played out since their timer came.
    void Update() override;

    // Does nothing while the current source plays a track whose object name contains bgmName.
    // Otherwise fades the playing track out over 1 s and fades the new one in on the other
    // source up to `volume` within 0.5 s; a track still fading out there comes back from where
    // it is.
    void PlayBGM(const std::string& bgmName, bool isLoop, float volume);
    void FadeoutBGM();
    void StopBGM();
    // A running fade-in keeps the volume it aims at.
    void AdjustBGMVolume(float volume);

    // The current music steps aside for `seconds` (an effect that leads): down to `level` of its
    // volume within 0.05 s, back within 0.6 s after. A later fade on it takes over.
    void DuckBGM(float level, float seconds);

    void PlaySFX(const std::string& sfxName, float pitch);
    // For effects started afterwards.
    void AdjustSFXVolume(float volume);

private:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    void CreateBGM();
    // nullptr before the music sources exist.
    engine::AudioSource* GetCurrentBGM() const;
    static void Fade(engine::AudioSource& source, engine::Routine fade);
    void OnLoadBGMComplete(const Clip& audioClip, bool isLoop, float volume);
    void OnLoadSFXComplete(const Clip& audioClip, float pitch);
    engine::AudioSource& GetSFXAudioSource();
    void SetSFXAudioSource(engine::AudioSource& audioSource);
    void OnTimerFinish(const std::any& timerData);

    engine::Ref<engine::Transform> m_root;
    float m_sfxVolume = 1.0f;
    int m_currentBgmIdx = 0;
    std::vector<engine::Ref<engine::AudioSource>> m_bgmAudioSources;
    std::queue<engine::Ref<engine::AudioSource>> m_sfxAudioSources;
    // Effects still playing when their clip's length had passed (slowed ones).
    std::vector<engine::Ref<engine::AudioSource>> m_playingOut;
};

}  // namespace Kavo::Audio
