#pragma once
// Canvas: the root of a screen-space UI. A root canvas (one with no canvas above it) keeps its
// rectangle filling the screen at the reference width: 1280 units wide and 1280 / screen width
// x screen height tall, with the screen size read from the current world's input; so one
// canvas unit is ScaleFactor() pixels. Its rectangle is centred on its parent's origin (the
// world origin for a root object). Canvases with a higher sorting order draw, and take
// pointer hits, above those with a lower one; between equal orders the later created is on top.
// A canvas below another canvas is part of that canvas's drawing and takes its sorting order.
//
// A root canvas with a render camera is sized to that camera's target instead of the screen
// and stands in front of the camera at the plane distance, facing it and scaled to fill its
// view, so that the camera's screen points and the canvas's agree.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

class RectTransform;
class Transform;
class World;

class Canvas : public Component {
public:
    // A new root UI object with a canvas on it.
    static Canvas& Create(World& world, std::string name, int sortingOrder = 0);
    // The root canvas that an element belongs to, or nullptr outside every canvas.
    static Canvas* RootCanvasOf(const Transform& element);

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    Camera* RenderCamera() const { return m_renderCamera.Get(); }
    void SetRenderCamera(Camera* camera) { m_renderCamera = camera; }
    // World units from the render camera along its view; 100 on construction.
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance) { m_planeDistance = distance; }

    bool IsRootCanvas() const;
    // A canvas lives on a UI object (World::CreateUIObject); on any other it logs an error
    // when it wakes and takes no hits, and its rectangle and conversions must not be used.
    RectTransform& Rect() const;
    // The canvas rectangle's size in canvas units.
    glm::vec2 Size();
    // Screen (or render camera target) pixels per canvas unit.
    float ScaleFactor() const;

    // Screen pixels (origin bottom left) to this canvas's own space (origin at its pivot) and
    // back. The conversions go through the root canvas and every transform in between.
    glm::vec2 ScreenToCanvas(const glm::vec2& screen);
    glm::vec2 CanvasToScreen(const glm::vec2& canvasPoint);
    // Screen pixels to a world point on the root canvas's plane, and a world point (taken
    // into that plane) to screen pixels.
    glm::vec3 ScreenToWorld(const glm::vec2& screen);
    glm::vec2 WorldToScreen(const glm::vec3& world);

    // Fits a root canvas to the current screen; elements below keep their anchored
    // positions. Runs when the canvas wakes, every frame and before every conversion.
    void SyncWithScreen();

    // Enabled canvases of every world, in the order they were enabled.
    static const std::vector<Canvas*>& AllEnabled();

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Canvas& Root();
    // The pixel size the canvas fills: the render camera's target, or the screen.
    glm::ivec2 TargetSize() const;
    void StandInFrontOf(const Camera& camera, float canvasHeight);

    int m_sortingOrder = 0;
    Ref<Camera> m_renderCamera;
    float m_planeDistance = 100.0f;
};

}  // namespace engine
