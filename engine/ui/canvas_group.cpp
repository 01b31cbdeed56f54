#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

// Walked for every drawn element every frame: through the components in place, gathering no list.
GroupState CombineGroups(GroupState outer, const GameObject& object) {
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->Enabled()) continue;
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
