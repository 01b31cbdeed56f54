#include "engine/tween/tween_manager.h"

namespace engine {

void TweenManager::Step(float deltaTime) { (void)deltaTime; }

}  // namespace engine
