#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

Canvas& Canvas::Create(World& world, std::string name, int sortingOrder) {
    GameObject& object = world.CreateUIObject(std::move(name));
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

Canvas* Canvas::RootCanvasOf(const Transform& element) {
    Canvas* root = nullptr;
    for (const Transform* t = &element; t; t = t->Parent())
        if (Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
    return root;
}

bool Canvas::IsRootCanvas() const { return RootCanvasOf(GetTransform()) == this; }

Canvas& Canvas::Root() {
    Canvas* root = RootCanvasOf(GetTransform());
    return root ? *root : *this;
}

RectTransform& Canvas::Rect() const { return dynamic_cast<RectTransform&>(GetTransform()); }

glm::vec2 Canvas::Size() {
    Root().SyncWithScreen();
    return Rect().Size();
}

float Canvas::ScaleFactor() const {
    if (!World::HasCurrent()) return 1.0f;
    const int width = World::Current().GetInput().ScreenWidth();
    return width > 0 ? static_cast<float>(width) / RectTransform::kReferenceWidth : 1.0f;
}

void Canvas::SyncWithScreen() {
    if (!IsRootCanvas() || !World::HasCurrent()) return;
    const Input& input = World::Current().GetInput();
    const glm::vec2 size = RectTransform::CanvasSizeForScreen(input.ScreenWidth(), input.ScreenHeight());
    RectTransform& rect = Rect();
    // Equal anchors make the size independent of whatever the canvas hangs under.
    const glm::vec2 center(0.5f);
    if (rect.AnchorMin() != center) rect.SetAnchorMin(center);
    if (rect.AnchorMax() != center) rect.SetAnchorMax(center);
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
    if (rect.AnchoredPosition() != glm::vec2(0.0f)) rect.SetAnchoredPosition(glm::vec2(0.0f));
}

void Canvas::Awake() { SyncWithScreen(); }
void Canvas::Update() { SyncWithScreen(); }

glm::vec3 Canvas::ScreenToWorld(const glm::vec2& screen) {
    Canvas& root = Root();
    root.SyncWithScreen();
    const RectTransform& rect = root.Rect();
    const glm::vec2 local = rect.RectMin() + screen / root.ScaleFactor();
    return rect.TransformPoint(glm::vec3(local, 0.0f));
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) {
    Canvas& root = Root();
    root.SyncWithScreen();
    const RectTransform& rect = root.Rect();
    const glm::vec2 local = rect.WorldToLocalPoint(world).value_or(rect.RectMin());
    return (local - rect.RectMin()) * root.ScaleFactor();
}

glm::vec2 Canvas::ScreenToCanvas(const glm::vec2& screen) {
    const glm::vec3 world = ScreenToWorld(screen);
    return Rect().WorldToLocalPoint(world).value_or(glm::vec2(0.0f));
}

glm::vec2 Canvas::CanvasToScreen(const glm::vec2& canvasPoint) {
    Root().SyncWithScreen();
    return WorldToScreen(Rect().TransformPoint(glm::vec3(canvasPoint, 0.0f)));
}

}  // namespace engine
