/*
 * Two bus events drive this component. A pickup event with a wrong key starts an edge flash, which
 * a tween finishes, and a wobble, which Update plays out from m_wobbleLeft. The finish-line event
 * launches one flight per active carried item, and m_served limits that to a single time.
 */
#include "game/fx/pickup_feedback.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_factories.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_event_types.h"
#include "game/level/ingredient_item.h"
#include "game/level/main_game_mgr.h"
#include "game/level/player_controller.h"
#include "game/level/right_pickup.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

// Between the flow's handler, which starts the result on the carried keys, and the player's,
// which hides the stack.
namespace {
constexpr int kServePriority = 50;
}  // namespace

void PickupFeedback::Start() {
    using Kavo::Event::EventData;
    m_eventListener = std::make_unique<Kavo::Event::EventListener>();
    m_eventListener->ListenForEvent(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, [this](const EventData& arg) {
        if (const std::string* key = std::get_if<std::string>(&arg)) OnPickup(*key);
    });
    m_eventListener->ListenForEvent(
        EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE, [this](const EventData&) { ServeStack(); }, false,
        kServePriority);
}

// The callbacks capture this, so the listener is ended with the component. It is still null if
// Start has not run.
void PickupFeedback::OnDestroy() {
    if (m_eventListener) m_eventListener->Destroy();
    m_eventListener.reset();
}

void PickupFeedback::OnPickup(const std::string& ingredientKey) {
    if (ingredientKey.empty() || IsRightPickup(ingredientKey)) return;
    // A further wrong pickup refills the timer, so the swing restarts at full strength instead of
    // adding to the old one.
    m_wobbleLeft = m_wobbleTime;
    if (engine::CanvasGroup* flash = m_edgeFlash.Get()) {
        engine::DOKill(*flash);
        flash->SetAlpha(1.0f);
        engine::DOFade(*flash, 0.0f, m_flashTime);
    }
}

// A decaying swing of the tray's stack about the runner's forward axis.
void PickupFeedback::Update() {
    if (m_wobbleLeft <= 0.0f) return;
    const PlayerController* player = PlayerController::Instance();
    engine::Transform* stack = player ? player->m_carryRoot.Get() : nullptr;
    m_wobbleLeft = std::max(m_wobbleLeft - engine::Time::DeltaTime(), 0.0f);
    if (!stack) return;
    // The share of time left both damps the swing and sets its phase. With the defaults, 1/12 of
    // the way through, the phase is a quarter turn and the angle is 10 x 11/12, about 9.2 degrees.
    // At the end the share is 0, so the last write leaves the stack straight.
    const float left = m_wobbleLeft / m_wobbleTime;
    const float phase = (1.0f - left) * m_wobbleSwings * glm::two_pi<float>();
    const float angle = m_wobbleAngle * left * std::sin(phase);
    stack->SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void PickupFeedback::ServeStack() {
    const MainGameMgr* game = MainGameMgr::Instance();
    const PlayerController* player = PlayerController::Instance();
    engine::Transform* plate = m_serveTo.Get();
    if (m_served || !game || game->State() != GameState::Finish || !player || !plate) return;
    m_served = true;
    // A copy, so the growing delay does not alter the configured flight. With a stagger of 0.07
    // the third tile sets off 0.14 seconds after the first; inactive items take no slot.
    FlightShape flight = m_serveFlight;
    for (const auto& item : player->CarryIngredients) {
        if (!item || !item->GetGameObject().ActiveSelf()) continue;
        LookFlight::Launch(item->GetGameObject(), *plate, flight);
        flight.delay += m_serveStagger;
    }
}
