#pragma once
// The "UI/RunnerIOEndUI" rank board: the title, five rows, "Continue"; and its row
// "UI/PlayerRankUnit": the place, the flag, the name and the coins.

namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildPlayerRankUnit(engine::World& world);
engine::GameObject& BuildRunnerIOEndUI(engine::World& world);
