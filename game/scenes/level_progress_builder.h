#pragma once
// The "UI/LevelProgressUI" window: the bar from this level's number to the next.

namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildLevelProgressUI(engine::World& world);
