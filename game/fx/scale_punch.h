#pragma once
// ScalePunch: a look-only bump of a transform's scale, out to a peak and back to 1 (OutQuad each
// way). It first kills the transform's tweens and resets its scale to 1, so bumps started
// one after another never leave it larger.

#include <glm/glm.hpp>

namespace engine {
class Transform;
}  // namespace engine

void ScalePunch(engine::Transform& transform, const glm::vec3& peak, float duration);
