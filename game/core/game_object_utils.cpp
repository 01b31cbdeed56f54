/*
 * Searches and relabels object trees by recursion over transform children, and converts pixels to
 * the 1280-unit layout. Both conversions read the screen size from the current world at each call,
 * so a result holds only for that size.
 */
#include "game/core/game_object_utils.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

#include <cmath>

namespace Kavo::Utils {

namespace {

// Nearest integer, halves to the even one (2.5 gives 2, 3.5 gives 4, -2.5 gives -2): the
// default rounding mode, which the program never changes.
float RoundHalfToEven(float value) { return std::nearbyint(value); }

}  // namespace

// The root itself is not tested. The second loop finishes one child's whole subtree before the
// next, so with A/X/coin and B/coin under the root, and A listed first, the deeper coin under A is
// returned.
engine::GameObject* GameObjectUtils::FindChild(const engine::GameObject& root, std::string_view name) {
    const std::vector<engine::Transform*>& children = root.GetTransform().Children();
    for (engine::Transform* child : children)
        if (child->GetGameObject().Name() == name) return &child->GetGameObject();
    for (engine::Transform* child : children)
        if (child->ChildCount() > 0)
            if (engine::GameObject* found = FindChild(child->GetGameObject(), name)) return found;
    return nullptr;
}

std::vector<engine::GameObject*> GameObjectUtils::FindChildContainName(const engine::GameObject& root,
                                                                       std::string_view name) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : root.GetTransform().Children())
        if (child->GetGameObject().Name().find(name) != std::string::npos) found.push_back(&child->GetGameObject());
    return found;
}

void GameObjectUtils::FitScreen(engine::RectTransform& screen) {
    const engine::Input& input = engine::World::Current().GetInput();
    // On a 640 by 960 screen this is 2 units per pixel, which makes the rectangle 1280 by 1920.
    const float unitsPerPixel = kScreenWidthUnits / static_cast<float>(input.ScreenWidth());
    screen.SetSizeDelta({kScreenWidthUnits, unitsPerPixel * static_cast<float>(input.ScreenHeight())});
}

glm::vec3 GameObjectUtils::InputToWorldPosition(const glm::vec2& inputPosition) {
    const engine::Input& input = engine::World::Current().GetInput();
    const float width = static_cast<float>(input.ScreenWidth());
    const float height = static_cast<float>(input.ScreenHeight());
    // Rounded while still in pixels, so results move in whole-pixel steps. On a 640 by 960 screen,
    // pixel (480, 720) lies (160, 240) from the centre and gives (320, 480).
    const float x = RoundHalfToEven(inputPosition.x - width * 0.5f);
    const float y = RoundHalfToEven(inputPosition.y - height * 0.5f);
    return {x * kScreenWidthUnits / width, y * kScreenWidthUnits / width, 0.0f};
}

void GameObjectUtils::SetLayerRecursively(engine::GameObject* root, int newLayer) {
    if (!root) return;
    root->SetLayer(newLayer);
    for (engine::Transform* child : root->GetTransform().Children()) SetLayerRecursively(&child->GetGameObject(), newLayer);
}

}  // namespace Kavo::Utils
