/*
 * Puts an element at its off-screen start and tweens that one coordinate to endValue, leaving the
 * other two alone.
 */
#include "game/ui/ui_animation_helper.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_factories.h"

void UIAnimationHelper::PlaySlideAnim(engine::Transform& animUI, UIAnimationHelperType animType, float endValue,
                                      float time, engine::Ease easeType) {
    glm::vec3 position = animUI.LocalPosition();
    switch (animType) {
        case UIAnimationHelperType::UP_TO_DOWN:
            // The start is set before the tween is created, so the slide runs from there: with
            // endValue 0, y goes from 1500 down to 0.
            position.y = kSlideStart;
            animUI.SetLocalPosition(position);
            engine::DOLocalMoveY(animUI, endValue, time).SetEase(easeType);
            return;
        case UIAnimationHelperType::LEFT_TO_RIGHT:
            position.x = -kSlideStart;
            animUI.SetLocalPosition(position);
            engine::DOLocalMoveX(animUI, endValue, time).SetEase(easeType);
            return;
    }
    animUI.SetLocalPosition(position);
}
