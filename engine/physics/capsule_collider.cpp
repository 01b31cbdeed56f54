/*
 * Builds the world capsule from the local sizes and the transform's matrix, and reports each size
 * change through ShapeChanged.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    m_direction = direction;
    ShapeChanged();
}

WorldShape CapsuleCollider::ComputeShape(const glm::mat4& localToWorld) const {
    const int axis = static_cast<int>(m_direction);
    const glm::vec3 scales = AxisScales(localToWorld);
    // The other two axes, wrapping round: for Y (1) they are 2 and 0.
    const float across = std::max(scales[(axis + 1) % 3], scales[(axis + 2) % 3]);
    const glm::vec3 worldAxis = glm::vec3(localToWorld[axis]);
    // An axis scaled to zero has no direction to normalise; its height below is zero too.
    const glm::vec3 unitAxis = scales[axis] > 0.0f ? worldAxis / scales[axis] : glm::vec3(0.0f);
    return WorldShape::CapsuleAlong(WorldCenter(localToWorld), unitAxis, std::abs(m_height) * scales[axis],
                                    std::abs(m_radius) * across);
}

}  // namespace engine
