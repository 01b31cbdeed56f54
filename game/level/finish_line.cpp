/*
 * Lets only objects with the player tag through and sends a bus event without data for them, so
 * the line needs no knowledge of who listens.
 */
#include "game/level/finish_line.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/ui/consts.h"

void FinishLine::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag(Consts::Tag::Player)) return;
    Kavo::Singleton<Kavo::Event::EventManager>::Instance().SendEvent(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE);
}
