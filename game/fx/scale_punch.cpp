/*
 * Builds the bump from one tween to the peak, played twice as a yoyo; a duration of 0.2 gives 0.1
 * out and 0.1 back.
 */
#include "game/fx/scale_punch.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_factories.h"

void ScalePunch(engine::Transform& transform, const glm::vec3& peak, float duration) {
    engine::DOKill(transform);
    transform.SetLocalScale(glm::vec3(1.0f));
    engine::DOScale(transform, peak, duration / 2).SetEase(engine::Ease::OutQuad).SetLoops(2, engine::LoopType::Yoyo);
}
