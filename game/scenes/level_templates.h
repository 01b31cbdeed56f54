#pragma once
// The track's templates: one ingredient pickup, and a door pair holding two of them.

#include <string>

namespace engine {
class World;
}

inline const std::string kIngredientItemTemplate = "Level/IngredientItem";
inline const std::string kBinaryDoorTemplate = "Level/BinaryDoor";

// Half the distance between the two pickups of a door pair.
inline constexpr float kDoorHalfWidth = 1.6f;

void RegisterLevelTemplates(engine::World& world);
