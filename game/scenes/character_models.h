#pragma once
// The characters' models as named parts under their root, and their procedural clips.

#include <string>

namespace engine {
class Animator;
class GameObject;
class World;
}  // namespace engine

inline const std::string kIdleClip = "Idle";
inline const std::string kRunClip = "Run";
inline const std::string kWinClip = "Win";
inline const std::string kLoseClip = "Lose";

// Head, body, arms and legs under `root`, feet at its origin, facing +z.
void BuildFigure(engine::World& world, engine::GameObject& root);
// Idle and Run for the runner.
void AddRunnerClips(engine::Animator& animator);
// Idle, Win (a happy jump) and Lose (a shaking head) for the judge.
void AddJudgeClips(engine::Animator& animator);
