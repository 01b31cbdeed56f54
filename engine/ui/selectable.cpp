/*
 * Asks for the state of the surrounding canvas groups on each call, but only when the control's
 * own flag is on.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const { return m_interactable && GroupStateOf(GetGameObject()).interactable; }

}  // namespace engine
