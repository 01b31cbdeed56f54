/*
 * Lists the enabled cameras and converts between world positions and screen pixels. Enabled covers
 * every world, while AllCameras and Main keep to the current one. HalfExtent serves the
 * orthographic projection and both point conversions; its aspect comes from the target texture or,
 * without one, from the input's screen size. In the camera's own frame z is positive ahead, and
 * the conversions use it as the depth.
 */
#include "engine/render/camera.h"

#include "engine/core/enabled_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_texture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Keeps the division by the depth finite for a point in the camera's own plane.
float SafeDepth(float depth) {
    constexpr float kTiny = 1e-6f;
    if (std::abs(depth) >= kTiny) return depth;
    // The sign is kept: -1e-9 becomes -1e-6, while exactly 0 counts as in front.
    return depth < 0 ? -kTiny : kTiny;
}

}  // namespace

const std::vector<Camera*>& Camera::Enabled() { return EnabledRegistry<Camera>(); }

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    if (!World::HasCurrent()) return cameras;
    const World& world = World::Current();
    for (Camera* camera : EnabledRegistry<Camera>())
        if (&camera->GetGameObject().GetWorld() == &world) cameras.push_back(camera);
    // Sorted by instance ID, so the result does not depend on the order of enabling.
    std::sort(cameras.begin(), cameras.end(),
              [](const Camera* a, const Camera* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return cameras;
}

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    const World& world = World::Current();
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    // A null b loses to any camera, so the first candidate is taken; after that the lowest
    // instance ID wins.
    const auto earlier = [](const Camera* a, const Camera* b) { return !b || a->GetInstanceID() < b->GetInstanceID(); };
    for (Camera* camera : EnabledRegistry<Camera>()) {
        if (&camera->GetGameObject().GetWorld() != &world) continue;
        if (earlier(camera, first)) first = camera;
        if (camera->GetGameObject().CompareTag(kMainCameraTag) && earlier(camera, tagged)) tagged = camera;
    }
    return tagged ? tagged : first;
}

void Camera::OnEnable() { Register(this); }

void Camera::OnDisable() { Unregister(this); }

int Camera::PixelWidth() const {
    return m_targetTexture ? m_targetTexture->Width() : GetGameObject().GetWorld().GetInput().ScreenWidth();
}

int Camera::PixelHeight() const {
    return m_targetTexture ? m_targetTexture->Height() : GetGameObject().GetWorld().GetInput().ScreenHeight();
}

float Camera::Aspect() const {
    const int height = PixelHeight();
    // A height of 0 gives an aspect of 1 instead of a division by zero.
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

// For perspective this is the half extent at depth 1, which callers multiply by the depth. A 90
// degree field of view gives a half height of tan(45 degrees) = 1.
glm::vec2 Camera::HalfExtent() const {
    const float halfHeight = m_orthographic ? m_orthographicSize : std::tan(glm::radians(m_fieldOfView) * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

glm::mat4 Camera::ViewMatrix() const {
    // Into the camera's frame, then z flipped: clip space looks down its negative z.
    const Transform& transform = GetTransform();
    const glm::mat4 toCamera = glm::mat4_cast(glm::inverse(transform.Rotation())) *
                               glm::translate(glm::mat4(1.0f), -transform.Position());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * toCamera;
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float near = std::max(m_nearClipPlane, 1e-4f);
    // Keeps far beyond near, as equal planes would make the projection divide by zero: near 0.3
    // with far 0.1 gives far 0.3003.
    const float far = std::max(m_farClipPlane, near * 1.001f);
    if (!m_orthographic) return glm::perspective(glm::radians(m_fieldOfView), Aspect(), near, far);
    const glm::vec2 half = HalfExtent();
    return glm::ortho(-half.x, half.x, -half.y, half.y, near, far);
}

// With 90 degrees on 200 x 100 pixels, a point 1 to the right at depth 2 has the extent (4, 2), so
// ndc (0.25, 0) and pixel (125, 50). A negative z in the result means behind the camera; in
// perspective x and y are then mirrored.
glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const Transform& transform = GetTransform();
    const glm::vec3 view = glm::inverse(transform.Rotation()) * (world - transform.Position());
    glm::vec2 extent = HalfExtent();
    if (!m_orthographic) extent *= SafeDepth(view.z);
    const glm::vec2 ndc = glm::vec2(view.x, view.y) / extent;
    const glm::vec2 pixels = (ndc + 1.0f) * 0.5f * glm::vec2(PixelWidth(), PixelHeight());
    return {pixels.x, pixels.y, view.z};
}

// The inverse of WorldToScreenPoint: screen.z is the depth along the camera's forward axis, not
// the distance to the point. In perspective a depth of 0 gives the camera's own position for every
// pixel.
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 size(PixelWidth(), PixelHeight());
    // A size of 0 is raised to 1 to keep the division finite.
    const glm::vec2 ndc = glm::vec2(screen.x, screen.y) / glm::max(size, glm::vec2(1.0f)) * 2.0f - 1.0f;
    glm::vec2 extent = HalfExtent();
    if (!m_orthographic) extent *= screen.z;
    const glm::vec3 view(ndc * extent, screen.z);
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * view;
}

}  // namespace engine
