/*
 * Applies the turn without a time factor, so the spin per second depends on the physics step rate.
 */
#include "game/fx/wnd_rotator.h"

#include "engine/core/transform.h"

void WNDRotator::FixedUpdate() { GetTransform().Rotate(rotationSpeed); }
