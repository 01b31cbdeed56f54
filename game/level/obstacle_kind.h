#pragma once
// ObstacleKind: what a map pattern's "Obstacle" unit is, named by the unit's PackData (empty
// for a counter), and the ground each kind takes on the track.

#include "game/core/enum_helper.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

enum class ObstacleKind : int { Counter = 0, RollingPin = 1, Spill = 2, Pan = 3 };

template <>
struct EnumNames<ObstacleKind> {
    static constexpr std::array<std::pair<ObstacleKind, std::string_view>, 4> kEntries{{
        {ObstacleKind::Counter, "Counter"},
        {ObstacleKind::RollingPin, "RollingPin"},
        {ObstacleKind::Spill, "Spill"},
        {ObstacleKind::Pan, "Pan"},
    }};
};

struct ObstacleShape {
    glm::vec2 size;       // across the track (x) and along it (z)
    float height;         // of the part that knocks the stack
    float sweep = 0.0f;   // a moving obstacle's travel to each side of its place
    float period = 0.0f;  // seconds for one swing there and back
};

// The kind the settings name, ignoring case; a counter for empty settings.
std::optional<ObstacleKind> ObstacleKindOf(std::string_view packData);
const ObstacleShape& ShapeOf(ObstacleKind kind);
// "Counter, RollingPin, Spill or Pan", for error lines.
std::string ObstacleKindNames();
