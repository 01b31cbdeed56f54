#pragma once
// Everything a designer would have set up in the editor: the game's scenes and templates.

#include <string>

namespace engine {
class World;
}

inline const std::string kBootScene = "Boot";

// Registers the boot scene, the game scene and every template they and the game clone.
void RegisterGameContent(engine::World& world);
