#pragma once
// The screenshot key of a windowed run: Space saves the frame the player sees as
// ~/Pictures/ScreenShotImage<n>.png, on an object of its own that survives scene loads.

#include "engine/core/world.h"

void AddScreenShotKey(engine::World& world);
