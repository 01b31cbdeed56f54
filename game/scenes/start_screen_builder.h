#pragma once
// The "UI/CommonStartUI" window: the recipe, the judge's request, the control hints and the tap that starts the level.

namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildCommonStartUI(engine::World& world);
