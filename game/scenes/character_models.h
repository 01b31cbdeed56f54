#pragma once
// The characters' models as named parts under their root, and their procedural clips.

#include <glm/glm.hpp>

#include <optional>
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

// The colours of a figure: the chef all in white, the judge in ink with a bow tie.
struct FigureLook {
    glm::vec4 clothes;
    glm::vec4 trousers;
    glm::vec4 hat;
    std::optional<glm::vec4> bowTie;
};

// Head (with eyes and a tall hat), body, arms and legs under `root`, feet at its origin,
// facing +z, and a shadow under it. Each part's origin is the joint its clips turn it about.
void BuildFigure(engine::World& world, engine::GameObject& root, const FigureLook& look);
// Idle and Run for the runner.
void AddRunnerClips(engine::Animator& animator);
// Idle, Win (a happy jump) and Lose (a shaking head) for the judge.
void AddJudgeClips(engine::Animator& animator);
