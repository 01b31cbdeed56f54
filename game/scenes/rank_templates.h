#pragma once
// The templates of the rival-ranking pieces, in canvas units of the 1280-wide canvas, each
// built in its own file: "UI/RunnerIOStartUI" (the name entry), "UI/RunnerIOEndUI" (the rank
// board) with "UI/PlayerRankUnit" (one row of it, which the board clones), and
// "UI/PlayerNameUI" (a name tag, sized for the 3D scene: 1 canvas unit is 1 cm).

#include <string>

namespace engine {
class World;
}

inline const std::string kRunnerIOStartUIPath = "UI/RunnerIOStartUI";
inline const std::string kRunnerIOEndUIPath = "UI/RunnerIOEndUI";
inline const std::string kPlayerRankUnitPath = "UI/PlayerRankUnit";
inline const std::string kPlayerNameUIPath = "UI/PlayerNameUI";

void RegisterRankTemplates(engine::World& world);
