#pragma once
// The "UI/FinishUI" window: the result panel, the counted coins and their burst, and "Continue".

namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildFinishUI(engine::World& world);
