#pragma once
// The "UI/MainHUD" window: the coin counter in the top right corner, the pause button in the
// top left.

namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildMainHUD(engine::World& world);
