#pragma once
// Reading the start value and writing an eased value for each kind of tweened property.

#include "engine/tween/tween_state.h"

namespace engine {

// Reads the subject's current value as the tween's start.
void CaptureStart(TweenState& tween);

// Writes the value at eased progress `eased` (0: start, 1: end; beyond for overshooting eases).
void ApplyProgress(TweenState& tween, float eased);

}  // namespace engine
