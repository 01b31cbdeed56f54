#pragma once
// GameObjectUtils: lookups in the scene hierarchy, layers, and the game's 1280-unit-wide
// screen space.

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace Kavo::Utils {

class GameObjectUtils {
public:
    // The game lays its screens out 1280 units wide.
    static constexpr float kScreenWidthUnits = 1280.0f;

    // The first descendant named exactly name. At every level the direct children are looked
    // at before any deeper object.
    static engine::GameObject* FindChild(const engine::GameObject& root, std::string_view name);
    // The direct children (one level only) whose names contain name, in child order.
    static std::vector<engine::GameObject*> FindChildContainName(const engine::GameObject& root, std::string_view name);

    template <class T>
    static T* GetChildComponent(const engine::GameObject& root, std::string_view name) {
        engine::GameObject* child = FindChild(root, name);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // Sizes the rectangle 1280 wide and as high as the screen's aspect asks.
    static void FitScreen(engine::RectTransform& screen);
    // A pointer position in pixels as an offset from the screen centre in 1280-wide units;
    // both axes scale by the width.
    static glm::vec3 InputToWorldPosition(const glm::vec2& inputPosition);

    // The layer of root and of all its descendants, depth first; an absent root is ignored.
    static void SetLayerRecursively(engine::GameObject* root, int newLayer);
};

}  // namespace Kavo::Utils
