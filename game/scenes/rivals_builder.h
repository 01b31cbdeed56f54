#pragma once
// The rivals' part of the game scene: the name entry of the first start over the start screen,
// and the name tag with the player's flag over the chef.

namespace engine {
class Transform;
class World;
}  // namespace engine

void BuildRivals(engine::World& world, engine::Transform& chef, engine::Transform& popUpCanvas);
