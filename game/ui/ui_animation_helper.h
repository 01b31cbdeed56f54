#pragma once
// UIAnimationHelper: slides a UI element in from off-screen, from above or from the left.

#include "engine/tween/ease.h"

namespace engine {
class Transform;
}

enum class UIAnimationHelperType { UP_TO_DOWN = 0, LEFT_TO_RIGHT = 1 };

class UIAnimationHelper {
public:
    // Starts the element at local y 1500 (UP_TO_DOWN) or local x -1500 (LEFT_TO_RIGHT) and
    // tweens that coordinate to endValue; any other type leaves the element where it is.
    static void PlaySlideAnim(engine::Transform& animUI, UIAnimationHelperType animType, float endValue, float time,
                              engine::Ease easeType);

    static constexpr float kSlideStart = 1500.0f;
};
