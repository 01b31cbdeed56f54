#include "game/level/obstacle_kind.h"

namespace {

// A low kitchen counter, a rolling pin lying across, a spill on the floor, a pan sliding from
// side to side.
constexpr std::array<ObstacleShape, 4> kShapes{{
    {{1.6f, 0.6f}, 1.0f},
    {{3.0f, 0.5f}, 0.45f},
    {{2.2f, 1.6f}, 0.3f},
    {{1.3f, 1.3f}, 0.4f, 1.0f, 2.0f},
}};

}  // namespace

std::optional<ObstacleKind> ObstacleKindOf(std::string_view packData) {
    if (packData.empty()) return ObstacleKind::Counter;
    return EnumHelper::ToEnum<ObstacleKind>(packData);
}

const ObstacleShape& ShapeOf(ObstacleKind kind) { return kShapes[static_cast<size_t>(kind)]; }

std::string ObstacleKindNames() { return "Counter, RollingPin, Spill or Pan"; }
