#include "game/fx/game_feedback.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rich_text.h"
#include "game/core/game_event_types.h"
#include "game/fx/sound_settings.h"
#include "game/fx/vibration_service.h"
#include "game/level/final_result_scene.h"
#include "game/level/right_pickup.h"
#include "game/ui/common_money_anim_ui.h"
#include "game/ui/finish_ui.h"
#include "game/ui/main_hud.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr float kTickGap = 0.08f;  // seconds between coin ticks at the most: two ring at once
constexpr float kBurstGap = 0.4f;  // a tick after this long begins a new burst
constexpr float kEffectPitch = 1.0f;
// Semitones over the clip: a run of right pickups climbs the major scale, a coin burst climbs
// by semitones up to an octave.
constexpr int kPickupSteps[] = {0, 2, 4, 5, 7, 9, 11, 12};
constexpr int kHighestTickStep = 12;
// The music steps aside under the win and the loss, to this share of its volume.
constexpr float kDuckLevel = 0.3f;

float PitchOf(int semitones) { return std::exp2(static_cast<float>(semitones) / 12.0f); }

// Only a button that can react counts: another kind of control, or a button that is disabled or
// not interactable, gives nullptr.
engine::Button* ButtonAt(const glm::vec2& position) {
    auto* button = dynamic_cast<engine::Button*>(engine::EventSystem::ControlAt(position));
    return button && button->IsActiveAndEnabled() && button->IsInteractable() ? button : nullptr;
}

// Whether the label shows other text than `shown`, which then takes it.
bool Changed(const engine::Text* label, std::string& shown) {
    if (!label || label->GetText() == shown) return false;
    shown = label->GetText();
    return true;
}

// Counts direct children by their own active flag; deeper descendants are not looked at.
int ActiveChildren(const engine::Transform& parent) {
    int active = 0;
    for (int i = 0; i < parent.ChildCount(); ++i) active += parent.GetChild(i)->GetGameObject().ActiveSelf();
    return active;
}

}  // namespace

void GameFeedback::Awake() {
    using Kavo::Event::EventData;
    Kavo::Audio::SoundSettings::Apply();
    m_clips = SoundClips::Load();
    m_eventListener = std::make_unique<Kavo::Event::EventListener>();
    m_eventListener->ListenForEvent(EGameEventTypes::ON_MAIN_GAME_STATE_CHANGE, [this](const EventData& arg) {
        if (const GameState* state = std::get_if<GameState>(&arg)) OnStateChange(*state);
    });
    m_eventListener->ListenForEvent(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, [this](const EventData& arg) {
        if (const std::string* key = std::get_if<std::string>(&arg)) OnPickup(*key);
    });
    m_eventListener->ListenForEvent(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE,
                                    [this](const EventData&) { PlayLogged("Finish", m_clips.finish); });
    // An ingredient knocked off sounds as a wrong one taken: the stack is worse for it.
    m_eventListener->ListenForEvent(EGameEventTypes::ON_PLAYER_HIT_OBSTACLE,
                                    [this](const EventData&) { PlayLogged("Obstacle", m_clips.wrongPickup); });
}

void GameFeedback::OnDestroy() {
    // The handlers from Awake capture a bare `this`, so they must not outlive the component. The
    // listener is null if Awake never ran.
    if (m_eventListener) m_eventListener->Destroy();
    m_eventListener.reset();
}

void GameFeedback::Update() {
    WatchKeys();
    WatchClicks();
}

// After the frame's delayed calls and tweens, so a moment sounds in the frame it shows.
void GameFeedback::LateUpdate() {
    WatchResult();
    WatchCoins();
}

void GameFeedback::OnStateChange(GameState state) {
    m_state = state;
    if (!m_audio) return;
    if (state == GameState::Init) m_pickupRun = 0;
    if (state == GameState::Init || state == GameState::Play) {
        const std::string& music = state == GameState::Init ? m_clips.menuMusic : m_clips.runMusic;
        if (music.empty()) return;
        LogMoment("Music", music);
        m_audio->PlayBGM(music, true, m_musicVolume);
        return;
    }
    if (state != GameState::Finish) return;
    // The result's dish is served a moment later; the coins count on the HUD after the window.
    engine::World& world = GetGameObject().GetWorld();
    m_result = world.FindObjectOfType<FinalResultScene>();
    if (const MainHUD* hud = world.FindObjectOfType<MainHUD>()) m_hudCoins = hud->m_coinTxt;
    m_hudCoinsShown = m_hudCoins ? m_hudCoins->GetText() : std::string();
}

void GameFeedback::OnPickup(const std::string& ingredientKey) {
    const bool right = IsRightPickup(ingredientKey);
    const int step = std::min(m_pickupRun, static_cast<int>(std::size(kPickupSteps)) - 1);
    m_pickupRun = right ? m_pickupRun + 1 : 0;
    PlayLogged("Pickup", right ? m_clips.pickup : m_clips.wrongPickup, right ? PitchOf(kPickupSteps[step]) : kEffectPitch);
    Kavo::VibrationService::Play(right ? engine::HapticType::LightImpact : engine::HapticType::Warning);
}

void GameFeedback::WatchKeys() {
    if (GetGameObject().GetWorld().GetInput().GetKeyDown(engine::KeyCode::M)) Kavo::Audio::SoundSettings::Toggle();
}

// A click is a press and a release over the same button, as the event system has it; this
// runs before the event system's own update, while the button still shows as it was.
void GameFeedback::WatchClicks() {
    const engine::Input& input = GetGameObject().GetWorld().GetInput();
    if (input.PointerPressed()) m_pressed = ButtonAt(input.PointerPosition());
    if (!input.PointerReleased()) return;
    if (m_pressed && ButtonAt(input.PointerPosition()) == m_pressed.Get()) PlayLogged("Click", m_clips.click);
    m_pressed.Reset();
}

void GameFeedback::WatchResult() {
    const FinalResultScene* result = m_result.Get();
    if (!result || !result->m_foodRoot || !result->m_foodRoot->ActiveSelf()) return;
    const std::string& clip = result->IsWin() ? m_clips.win : m_clips.lose;
    PlayLogged("Result", clip);
    if (const auto sound = engine::AudioClip::Load(Kavo::Audio::AudioManager::SFX_FOLDER + clip); sound && m_audio)
        m_audio->DuckBGM(kDuckLevel, sound->length);
    m_result.Reset();
}

void GameFeedback::WatchCoins() {
    if (m_state != GameState::Finish) return;
    // The window can appear some frames after the state change, so the search repeats until it
    // does. Its first text becomes the baseline, and the count starts at 0, so coins already
    // flying raise it without a tick.
    if (!m_windowCoins) {
        const FinishUI* window = GetGameObject().GetWorld().FindObjectOfType<FinishUI>();
        if (!window) return;
        m_windowCoins = engine::Ref<engine::Text>(window->m_coinTxt.Get());
        m_windowCoinsShown = m_windowCoins ? m_windowCoins->GetText() : std::string();
        m_flyingCoins = window->m_moneyAnim ? &window->m_moneyAnim->GetTransform() : nullptr;
        m_coinsInFlight = 0;
    }
    bool tick = Changed(m_windowCoins.Get(), m_windowCoinsShown);
    // Changed has to be the left operand: it also stores the new text, and with `tick` first, ||
    // would skip it whenever the window's label had changed, leaving the HUD's change to tick a
    // frame later.
    tick = Changed(m_hudCoins.Get(), m_hudCoinsShown) || tick;
    if (const engine::Transform* coins = m_flyingCoins.Get()) {
        const int inFlight = ActiveChildren(*coins);
        // Going from 5 active coins to 4 is a landing; going from 4 to 5 is a launch and only
        // updates the count.
        tick = tick || inFlight < m_coinsInFlight;  // one has landed
        m_coinsInFlight = inFlight;
    }
    if (tick) Tick();
}

void GameFeedback::Tick() {
    const float now = engine::Time::TimeSinceStart();
    if (m_lastTick >= 0.0f && now - m_lastTick < kTickGap) return;
    m_tickStep = m_lastTick >= 0.0f && now - m_lastTick < kBurstGap ? std::min(m_tickStep + 1, kHighestTickStep) : 0;
    m_lastTick = now;
    PlayLogged("Coin", m_clips.coin, PitchOf(m_tickStep));
}

void GameFeedback::Play(const std::string& sfx, float pitch) {
    if (m_audio && !sfx.empty()) m_audio->PlaySFX(sfx, pitch);
}

void GameFeedback::PlayLogged(const char* moment, const std::string& sfx, float pitch) {
    if (pitch == kEffectPitch) LogMoment(moment, sfx);
    else engine::Log::Info("{0}: {1} at frame {2}, pitch {3:.4f}", moment, sfx, GetGameObject().GetWorld().GetTime().frameCount, pitch);
    Play(sfx, pitch);
}

void GameFeedback::LogMoment(const char* moment, const std::string& clip) const {
    engine::Log::Info("{0}: {1} at frame {2}", moment, clip, GetGameObject().GetWorld().GetTime().frameCount);
}
