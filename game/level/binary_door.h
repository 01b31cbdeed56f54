#pragma once
// BinaryDoor: a door pair with two pickups side by side, the level's right ingredient and a
// wrong one from another recipe type, on a random side.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

class IngredientItem;

class BinaryDoor : public engine::Component {
public:
    // Set by the template builder.
    engine::Ref<IngredientItem> m_leftItem;
    engine::Ref<IngredientItem> m_rightItem;

    void Init(const std::string& recipeId, const std::string& id);

private:
    std::string GetOtherImageId(const std::string& recipeId, const std::string& id) const;
};
