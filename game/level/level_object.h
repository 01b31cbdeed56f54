#pragma once
// LevelObject: lays out the level's track: one door pair per ingredient of the recipe type,
// in random order, evenly spaced, and the result stage one spacing behind the last pair.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

class BinaryDoor;
class FinalResultScene;
namespace engine {
class Transform;
}

class LevelObject : public engine::Component {
public:
    // Set by the scene builder.
    float m_doorDistance = 8.0f;
    engine::Ref<engine::Transform> m_initPos;
    engine::Ref<FinalResultScene> m_finalResultScene;
    engine::Ref<BinaryDoor> m_binaryDoorObject;

    void CreatevLevel(const std::string& recipeId);

private:
    std::string m_levelRecipeId;
};
