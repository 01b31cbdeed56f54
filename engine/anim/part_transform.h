#pragma once
// PartTransform: the local placement of one part of an animated model.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct PartTransform {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

inline PartTransform Interpolate(const PartTransform& from, const PartTransform& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}

}  // namespace engine
