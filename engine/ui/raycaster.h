#pragma once
// Pointer raycasts against the UI of the current world. A graphic takes a hit where the point
// lies inside its rectangle, when its object is active, the graphic is enabled and a raycast
// target, every enabled canvas group around it blocks raycasts with a combined alpha above 0,
// and no enabled Mask above it clips the point away. Only graphics under an active, enabled
// root canvas are hit.

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas
    int sortingOrder = 0;
    int depth = 0;            // drawing order inside the canvas; higher draws later, on top
    glm::vec3 worldPosition{0.0f};
};

// Every graphic under the screen point (pixels, origin bottom left), topmost first: the
// higher canvas sorting order first, then (on equal orders) the later created canvas, then
// the graphic drawn later in hierarchy order (a parent before its children, children in
// child order).
std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint);

// The screen point at the centre of an element, or nothing outside every canvas.
std::optional<glm::vec2> ScreenCenterOf(const RectTransform& element);

}  // namespace engine
