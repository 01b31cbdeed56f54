#pragma once
// The "UI/RunnerIOStartUI" name entry: a panel in the upper half of the screen with the title,
// the name field and "Start", leaving the start screen's tap area free around it.

namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildRunnerIOStartUI(engine::World& world);
