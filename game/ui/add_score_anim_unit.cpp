/*
 * Plays one score pop: a label reading "+N" rises with a random height and speed, then fades out
 * and switches its object off. Play sets the text, full opacity and active state before starting
 * the tweens. Place the object before calling Play, because the rise is measured from its position
 * at that moment.
 */
#include "game/ui/add_score_anim_unit.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tween_factories.h"
#include "engine/ui/rich_text.h"

#include <fmt/format.h>

namespace {
constexpr float kRiseMin = 50.0f;
constexpr float kRiseMax = 80.0f;
constexpr float kTimeMin = 0.3f;
constexpr float kTimeMax = 0.5f;
}  // namespace

void AddScoreAnimUnit::Play(int addValue) {
    engine::RichText& label = *m_addTxt;
    label.SetText(fmt::format("+{0}", addValue));
    // The previous fade left the label at alpha 0, so a reused pop needs its opacity back.
    glm::vec4 color = label.Color();
    color.w = 1.0f;
    label.SetColor(color);
    // A running fade is tied to the label itself and keeps going.
    engine::DOKill(label.GetTransform());
    GetGameObject().SetActive(true);

    const float rise = engine::Random::Range(kRiseMin, kRiseMax);
    const float time = engine::Random::Range(kTimeMin, kTimeMax);
    // The end height is absolute: with the unit at local y 100 and a rise of 60, the label moves
    // to 160.
    engine::DOLocalMoveY(label.GetTransform(), GetTransform().LocalPosition().y + rise, time)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self = engine::Ref<AddScoreAnimUnit>(this)] {
            if (!self || !self->m_addTxt) return;
            engine::DOFade(*self->m_addTxt, 0.0f, engine::Random::Range(kTimeMin, kTimeMax))
                .OnComplete([self] {
                    if (self) self->GetGameObject().SetActive(false);
                });
        });
}
