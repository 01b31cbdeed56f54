#pragma once
// The score pops: one rising "+N", the "UI/AddScoreAnimUnit" unit, and the pop-up window
// that clones it.

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

inline const std::string kScorePopTemplate = "UI/AddScoreAnimUnit";
// The window name of the score-pop window, which has none among the game's window names.
inline const std::string kCommonAddScoreAnimUIName = "CommonAddScoreAnimUI";

engine::GameObject& BuildScorePop(engine::World& world);
engine::GameObject& BuildCommonAddScoreAnimUI(engine::World& world);
