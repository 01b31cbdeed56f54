/*
 * Fits a root canvas to its pixel target and converts points between pixels, the world and canvas
 * space. Only the outermost canvas is fitted, so conversions climb to it first and fit it before
 * they read its rectangle or scale; a size change since the last Update is thus already included.
 * Pixels and canvas points meet in a world point on the root's plane, which lets a nested canvas
 * apply its own transform to the result.
 */
#include "engine/ui/canvas.h"

#include "engine/core/enabled_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

#include <cmath>

namespace engine {

const std::vector<Canvas*>& Canvas::AllEnabled() { return EnabledRegistry<Canvas>(); }
void Canvas::OnEnable() { Register(this); }
void Canvas::OnDisable() { Unregister(this); }

Canvas& Canvas::Create(World& world, std::string name, int sortingOrder) {
    GameObject& object = world.CreateUIObject(std::move(name));
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

// The walk doesn't stop at the first canvas it meets: each one higher up replaces it, so the
// outermost is left at the end.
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

// The reference cast throws std::bad_cast on an object without a RectTransform, which is why Awake
// and Update test with a pointer cast before they sync.
RectTransform& Canvas::Rect() const { return dynamic_cast<RectTransform&>(GetTransform()); }

glm::vec2 Canvas::Size() {
    Root().SyncWithScreen();
    return Rect().Size();
}

// With neither a camera nor a current world the size is zero; SyncWithScreen then keeps the last
// fit and ScaleFactor gives 1.
glm::ivec2 Canvas::TargetSize() const {
    if (const Camera* camera = m_renderCamera.Get()) return {camera->PixelWidth(), camera->PixelHeight()};
    if (!World::HasCurrent()) return {0, 0};
    const Input& input = World::Current().GetInput();
    return {input.ScreenWidth(), input.ScreenHeight()};
}

// Taken from the root's target even for a nested canvas. A target 1920 pixels wide gives 1920 /
// 1280 = 1.5.
float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvasOf(GetTransform());
    const int width = (root ? root : this)->TargetSize().x;
    return width > 0 ? static_cast<float>(width) / RectTransform::kReferenceWidth : 1.0f;
}

void Canvas::SyncWithScreen() {
    if (!IsRootCanvas()) return;
    const glm::ivec2 target = TargetSize();
    if (target.x <= 0 || target.y <= 0) return;
    const glm::vec2 size = RectTransform::CanvasSizeForScreen(target.x, target.y);
    RectTransform& rect = Rect();
    // Equal anchors make the size independent of whatever the canvas hangs under.
    const glm::vec2 center(0.5f);
    // This runs every frame and before conversions, so each setter is called only when its value
    // really changes.
    if (rect.AnchorMin() != center) rect.SetAnchorMin(center);
    if (rect.AnchorMax() != center) rect.SetAnchorMax(center);
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
    if (const Camera* camera = m_renderCamera.Get())
        StandInFrontOf(*camera, size.y);
    else if (rect.AnchoredPosition() != glm::vec2(0.0f))
        rect.SetAnchoredPosition(glm::vec2(0.0f));
}

// Half the view's height at the plane distance sets the scale. A 60 degree field of view at
// distance 100 gives tan(30°) x 100 = 57.7, so a canvas 720 units tall is scaled by 115.5 / 720 =
// 0.16.
void Canvas::StandInFrontOf(const Camera& camera, float canvasHeight) {
    const Transform& eye = camera.GetTransform();
    const float halfHeight = camera.Orthographic()
                                 ? camera.OrthographicSize()
                                 : std::tan(glm::radians(camera.FieldOfView()) * 0.5f) * m_planeDistance;
    const float scale = 2.0f * halfHeight / canvasHeight;
    RectTransform& rect = Rect();
    const Transform* parent = rect.Parent();
    const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    // The pivot goes on the view axis, so the rectangle's centre must be there.
    const glm::vec2 centerFromPivot = (glm::vec2(0.5f) - rect.Pivot()) * rect.Size() * scale;
    rect.SetRotation(eye.Rotation());
    // The scale is set locally, so the parent's world scale is divided out to leave the wanted
    // size in the world.
    rect.SetLocalScale(glm::vec3(scale) / parentScale);
    // Steps back from the view axis by the pivot's offset: with the pivot at the lower-left
    // corner, the object sits half the scaled width left and half the scaled height down.
    rect.SetPosition(eye.Position() + eye.Rotation() * glm::vec3(-centerFromPivot, m_planeDistance));
}

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(&GetTransform())) {
        Log::Error("The canvas on {0} needs a UI object; it takes no part in the UI", GetGameObject().Name());
        return;
    }
    SyncWithScreen();
}
void Canvas::Update() {
    if (dynamic_cast<RectTransform*>(&GetTransform())) SyncWithScreen();
}

glm::vec3 Canvas::ScreenToWorld(const glm::vec2& screen) {
    Canvas& root = Root();
    root.SyncWithScreen();
    const RectTransform& rect = root.Rect();
    // Pixel (0, 0) is the rectangle's lower-left corner. At 1920 x 1080, pixel (960, 540) becomes
    // (640, 360) units from that corner, the centre.
    const glm::vec2 local = rect.RectMin() + screen / root.ScaleFactor();
    return rect.TransformPoint(glm::vec3(local, 0.0f));
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) {
    Canvas& root = Root();
    root.SyncWithScreen();
    const RectTransform& rect = root.Rect();
    // A point that has no local counterpart falls back to the lower-left corner and so reads as
    // pixel (0, 0).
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
