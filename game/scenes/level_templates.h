#pragma once
// The track's templates: one ingredient pickup (an upright card), a door pair holding two of
// them, and a carried ingredient (a tile for the tray's stack).

#include <string>

namespace engine {
class World;
}

inline const std::string kIngredientItemTemplate = "Level/IngredientItem";
inline const std::string kBinaryDoorTemplate = "Level/BinaryDoor";
inline const std::string kCarriedItemTemplate = "Level/CarriedItem";

// Half the distance between the two pickups of a door pair: a pair spans the track's width.
inline constexpr float kDoorHalfWidth = 1.35f;

void RegisterLevelTemplates(engine::World& world);
