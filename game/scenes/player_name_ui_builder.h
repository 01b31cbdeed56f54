#pragma once
// The "UI/PlayerNameUI" name tag: a dark pill with a flag and a name, sized for the 3D scene
// (1 canvas unit is 1 cm).

namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildPlayerNameUI(engine::World& world);
