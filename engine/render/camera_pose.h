#pragma once
// CameraPose: where a view is and where it looks, the unit the camera brain blends.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Straight line between the positions, shortest arc between the rotations.
inline CameraPose Interpolate(const CameraPose& from, const CameraPose& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t)};
}

}  // namespace engine
