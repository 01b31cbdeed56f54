/*
 * Supplies the frame number and the object test that the tween and delayed call steps rely on.
 */
#include "engine/tween/timing.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

int CurrentFrame() { return World::HasCurrent() ? World::Current().GetTime().frameCount : 0; }

bool IsGone(const Object* object) {
    // Null counts as gone, so callers with an optional object must check first whether one was
    // given.
    if (!object || object->IsDestroyPending()) return true;
    const auto* component = dynamic_cast<const Component*>(object);
    return component && component->GetGameObject().IsDestroyPending();
}

}  // namespace engine
