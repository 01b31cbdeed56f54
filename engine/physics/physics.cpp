#include "engine/physics/physics.h"

namespace engine {

void Physics::Step(float fixedDeltaTime) { (void)fixedDeltaTime; }

}  // namespace engine
