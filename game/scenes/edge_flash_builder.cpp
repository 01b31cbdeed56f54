/*
 * Frames the canvas with four translucent strips under one group that starts at alpha 0, so
 * whoever holds the returned group shows them together by raising its alpha. The group does not
 * block raycasts, so the strips take no touch meant for what lies under them.
 */
#include "game/scenes/edge_flash_builder.h"

#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"

using engine::GameObject;
using namespace ui_builders;

namespace {

constexpr float kEdge = 44.0f;  // canvas units
constexpr glm::vec4 kFlash{palette::kTomato.x, palette::kTomato.y, palette::kTomato.z, 0.8f};

// A strip between the anchors `from` and `to`, its corners offset by the two offsets.
void AddStrip(engine::World& world, GameObject& flash, glm::vec2 from, glm::vec2 to, glm::vec2 offsetMin,
              glm::vec2 offsetMax) {
    GameObject& strip = Stretched(world, "Edge", &flash);
    engine::RectTransform& rect = RectOf(strip);
    rect.SetAnchorMin(from);
    rect.SetAnchorMax(to);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    AddImage(strip, kFlash);
}

}  // namespace

engine::CanvasGroup& AddEdgeFlash(engine::World& world, GameObject& canvas) {
    GameObject& flash = Stretched(world, "EdgeFlash", &canvas);
    auto& group = flash.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);
    AddStrip(world, flash, {0, 0}, {1, 0}, {0, 0}, {0, kEdge});           // bottom
    AddStrip(world, flash, {0, 1}, {1, 1}, {0, -kEdge}, {0, 0});          // top
    // The side strips start 44 units above the bottom and stop 44 below the top, where the other
    // two lie; overlapping at alpha 0.8 would make the corners look heavier.
    AddStrip(world, flash, {0, 0}, {0, 1}, {0, kEdge}, {kEdge, -kEdge});  // left
    AddStrip(world, flash, {1, 0}, {1, 1}, {-kEdge, kEdge}, {0, -kEdge});  // right
    return group;
}
