/*
 * Finds the graphics under a screen point by walking each root canvas from its own object
 * downwards, collecting hits in hierarchy order and then sorting them topmost first. The group
 * state is passed down by value, so a branch affects only its own descendants, while the depth
 * counter and the hit list are shared through Walk. Depth starts again at 0 for each canvas, so it
 * can be compared only between hits of the same canvas.
 */
#include "engine/ui/raycaster.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

#include <algorithm>

namespace engine {

namespace {

struct Walk {
    Canvas* canvas;
    int canvasIndex;
    glm::vec3 point;
    int depth = 0;
    std::vector<std::pair<RaycastResult, int>>* hits;  // with the canvas's index
};

void Visit(const GameObject& object, GroupState groups, Walk& walk) {
    if (!object.ActiveSelf()) return;
    groups = CombineGroups(groups, object);
    // Nothing below a closed group or outside a mask can be hit.
    if (!groups.blocksRaycasts || groups.alpha <= 0.0f) return;
    for (const Mask* mask : object.GetComponents<Mask>())
        if (mask->ClipsWorldPoint(walk.point)) return;
    const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        // Counted before the tests below, so a graphic that cannot be hit still takes its place in
        // the drawing order.
        const int depth = walk.depth++;
        if (!rect || !graphic->Enabled() || !graphic->RaycastTarget()) continue;
        if (!rect->ContainsWorldPoint(walk.point)) continue;
        RaycastResult hit;
        hit.gameObject = &graphic->GetGameObject();
        hit.graphic = graphic;
        hit.canvas = walk.canvas;
        hit.sortingOrder = walk.canvas->SortingOrder();
        hit.depth = depth;
        hit.worldPosition = walk.point;
        walk.hits->emplace_back(hit, walk.canvasIndex);
    }
    for (const Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), groups, walk);
}

}  // namespace

std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint) {
    std::vector<std::pair<RaycastResult, int>> hits;
    if (!World::HasCurrent()) return {};
    int canvasIndex = 0;
    for (Canvas* canvas : World::Current().FindObjectsOfType<Canvas>()) {
        const GameObject& object = canvas->GetGameObject();
        if (!canvas->Enabled() || !canvas->IsRootCanvas()) continue;
        if (!dynamic_cast<const RectTransform*>(&object.GetTransform())) continue;
        const Transform* parent = object.GetTransform().Parent();
        // The walk begins at the canvas object, so the state of the groups around it has to be
        // gathered beforehand; Visit then combines the canvas object's own.
        const GroupState outer = parent ? GroupStateOf(parent->GetGameObject()) : GroupState{};
        Walk walk{canvas, canvasIndex++, canvas->ScreenToWorld(screenPoint), 0, &hits};
        Visit(object, outer, walk);
    }
    // Written as (sorting order, canvas index, depth), the hits (0,1,0), (1,0,2) and (0,1,3) come
    // out as (1,0,2), (0,1,3), (0,1,0).
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        if (a.first.sortingOrder != b.first.sortingOrder) return a.first.sortingOrder > b.first.sortingOrder;
        if (a.second != b.second) return a.second > b.second;
        return a.first.depth > b.first.depth;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const auto& hit : hits) results.push_back(hit.first);
    return results;
}

std::optional<glm::vec2> ScreenCenterOf(const RectTransform& element) {
    Canvas* canvas = Canvas::RootCanvasOf(element);
    // An element without a root canvas has no screen position.
    if (!canvas) return std::nullopt;
    return canvas->WorldToScreen(element.WorldCenter());
}

}  // namespace engine
