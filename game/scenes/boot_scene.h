#pragma once
// The boot scene: the maker's logo, the starter that loads the game, and the overlay that
// fades between scenes and survives every load.

namespace engine {
class World;
}

void BuildBootScene(engine::World& world);
