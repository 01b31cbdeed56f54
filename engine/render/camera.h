#pragma once
// Camera: draws the world as seen along its transform's forward axis. Screen points are in
// pixels with the origin at the bottom left of the camera's target (its render texture, or the
// screen), and a depth in world units along the view axis.

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags {
    SolidColor,  // fills the target with the background colour first
    Depth,       // draws over what is there, as an overlay camera does
    Nothing,
};

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera", else the first enabled camera, in creation
    // order, of the current world; nullptr when there is none.
    static Camera* Main();
    // Every enabled camera of the current world, in creation order.
    static std::vector<Camera*> AllCameras();
    // Enabled cameras of every world, in the order they were enabled.
    static const std::vector<Camera*>& Enabled();

    // Vertical field of view in degrees, for a perspective camera.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
    float FarClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float distance) { m_farClipPlane = distance; }
    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Half the view's height in world units, for an orthographic camera.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }

    glm::vec4 BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const glm::vec4& color) { m_backgroundColor = color; }
    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    // Cameras drawing to the same target draw in ascending depth.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    // The layers the camera draws, bit n for layer n; every layer by default.
    uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t mask) { m_cullingMask = mask; }
    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (m_cullingMask >> layer & 1u) != 0; }

    // World to view space (the camera looks down its forward axis) and view to clip space.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // Without a target texture the camera draws to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_targetTexture = std::move(target); }

    // The size of the target in pixels and its width over its height.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // (x pixels, y pixels, depth along the view axis); a point behind the camera has a
    // negative depth.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The inverse: the world point at that pixel and depth.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at a depth of one (perspective) or in world units.
    glm::vec2 HalfExtent() const;

    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    glm::vec4 m_backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
    float m_depth = 0.0f;
    uint32_t m_cullingMask = ~0u;
    std::shared_ptr<RenderTexture> m_targetTexture;
};

}  // namespace engine
