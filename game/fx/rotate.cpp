/*
 * Scales the turn by frame time, so the spin does not depend on the frame rate.
 */
#include "game/fx/rotate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void Rotate::Update() { GetTransform().Rotate(eulerAngles * speed * engine::Time::DeltaTime()); }
