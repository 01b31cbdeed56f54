#pragma once
// GameFeedback: the game's moments as sounds, through the audio manager beside it. It listens
// to the bus and watches the state the level already shows, and changes none of it:
//   the start screen (the level's Init)    the menu music
//   the run (Play)                         the kitchen loop, cross-faded by the manager
//   a pickup                               a right or a wrong pickup sound, and a haptic tap;
//                                          a run of right ones climbs the scale
//   an obstacle hit                        the wrong pickup sound
//   the finish line                        the finish sound
//   the dish served at the result          the win or the lose sound, the music ducked under it
//   coins landing, coin counts going up    coin ticks, a few per second, each burst rising
//   a button clicked                       a click
// Which clip sounds each moment is content: SoundClips.json. Key M switches the sound off and
// on. Placed once, on an object that survives scene loads.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/event_listener.h"
#include "game/core/game_state.h"
#include "game/fx/audio_manager.h"
#include "game/fx/sound_clips.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine
class FinalResultScene;

class GameFeedback : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<Kavo::Audio::AudioManager> m_audio;
    float m_musicVolume = 0.9f;

    // Applies the stored sound switch, reads the clip table and starts listening.
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnStateChange(GameState state);
    void OnPickup(const std::string& ingredientKey);
    void WatchKeys();
    void WatchClicks();
    void WatchResult();
    void WatchCoins();
    // A tick unless one sounded a moment ago.
    void Tick();
    void Play(const std::string& sfx, float pitch = 1.0f);
    // Moments a listener may compare with the recorded sound go to the log with their frame
    // (and their pitch when it is not 1).
    void PlayLogged(const char* moment, const std::string& sfx, float pitch = 1.0f);
    void LogMoment(const char* moment, const std::string& clip) const;

    SoundClips m_clips;
    std::unique_ptr<Kavo::Event::EventListener> m_eventListener;
    GameState m_state = GameState::Init;
    engine::Ref<engine::Button> m_pressed;
    engine::Ref<FinalResultScene> m_result;  // until its dish is served
    engine::Ref<engine::Text> m_hudCoins;
    engine::Ref<engine::Text> m_windowCoins;
    engine::Ref<engine::Transform> m_flyingCoins;
    std::string m_hudCoinsShown;
    std::string m_windowCoinsShown;
    int m_coinsInFlight = 0;
    float m_lastTick = -1.0f;
    int m_tickStep = 0;  // semitones over the coin clip within a burst
    int m_pickupRun = 0;  // right pickups in a row
};
