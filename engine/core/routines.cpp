#include "engine/core/routines.h"

namespace engine {

void Routines::StepFrame(float deltaTime) { (void)deltaTime; }
void Routines::StepEndOfFrame() {}

}  // namespace engine
