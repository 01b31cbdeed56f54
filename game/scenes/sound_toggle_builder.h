#pragma once
// The sound switch of the start screen: a small button in its top left corner.

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void AddSoundToggle(engine::World& world, engine::GameObject& screen);
