/*
 * Folds the enabled canvas groups on an object and its ancestors into one state. The order of the
 * walk doesn't matter, since products and logical ands give the same result either way.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"


namespace engine {

GroupState CombineGroups(GroupState outer, const GameObject& object) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        // Nested alphas of 0.5 and 0.4 give 0.2.
        outer.alpha *= group->Alpha();
        outer.blocksRaycasts = outer.blocksRaycasts && group->BlocksRaycasts();
        outer.interactable = outer.interactable && group->Interactable();
    }
    return outer;
}

GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) state = CombineGroups(state, t->GetGameObject());
    return state;
}

}  // namespace engine
