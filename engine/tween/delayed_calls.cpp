#include "engine/tween/delayed_calls.h"

namespace engine {

void DelayedCalls::Step(float deltaTime) { (void)deltaTime; }

}  // namespace engine
