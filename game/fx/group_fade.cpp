/*
 * Alpha is tweened while the input flags change at once; a fade-in activates the object before its
 * tween, a fade-out leaves it active until the tween completes.
 */
#include "game/fx/group_fade.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_factories.h"
#include "engine/ui/canvas_group.h"

void FadeInGroup(engine::CanvasGroup& group, float duration) {
    engine::DOKill(group);
    group.SetAlpha(0.0f);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    group.GetGameObject().SetActive(true);
    engine::DOFade(group, 1.0f, duration);
}

void FadeOutGroup(engine::CanvasGroup& group, float duration) {
    engine::DOKill(group);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    // The Ref is tested because the group may be destroyed before the fade ends.
    engine::DOFade(group, 0.0f, duration).OnComplete([faded = engine::Ref<engine::CanvasGroup>(group)] {
        if (faded) faded->GetGameObject().SetActive(false);
    });
}
