/*
 * Replays a scale tween from zero on each enable, towards the size Awake captured before any pop
 * had shrunk it.
 */
#include "game/fx/pop_in_look.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_factories.h"

void PopInLook::Awake() { m_size = GetTransform().LocalScale(); }

void PopInLook::OnEnable() {
    engine::Transform& look = GetTransform();
    engine::DOKill(look);
    look.SetLocalScale(glm::vec3(0.0f));
    engine::DOScale(look, m_size, kTime).SetEase(engine::Ease::OutBack);
}
