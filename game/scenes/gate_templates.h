#pragma once
// The count gates' templates: the countable object that the gates copy, "Gate/CountObj" (a
// small ball on the countable layer, tagged for the gates), and gates across the track that
// handle it: "Gate/Multiple2", "Gate/Multiple3", "Gate/Add5", "Gate/Add10", "Gate/Sub3",
// "Gate/Sub5", "Gate/Divide2". A gate's root stands on the ground at the track's centre.

#include "game/level/change_count_action.h"
#include "game/scenes/scene_layers.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

inline const std::string kCountObjTemplate = "Gate/CountObj";
inline const std::string kCountObjTag = "CountObj";
// Half the width of a gate's trigger across the track.
inline constexpr float kGateHalfWidth = 3.2f;

// A gate of the kind and operand that copies from `cloneObjName`, `halfWidth` either side of
// its middle, for scene builders that place gates of their own.
engine::GameObject& BuildChangeCountArea(engine::World& world, ChangeCountAction action, int32_t value,
                                         const std::string& cloneObjName = kCountObjTemplate,
                                         float halfWidth = kGateHalfWidth);

void RegisterGateTemplates(engine::World& world);
