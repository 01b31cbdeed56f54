#pragma once
// The sound switch: a button whose caption tells whether the sound is on, placed at `position`
// from its anchor in the parent (the start screen's top left corner, the pause window's panel).

#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <glm/glm.hpp>

void AddSoundToggle(engine::World& world, engine::GameObject& parent, glm::vec2 position, glm::vec2 size,
                    glm::vec2 anchor);
