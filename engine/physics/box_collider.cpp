#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    m_size = size;
    ShapeChanged();
}

WorldShape BoxCollider::ComputeShape(const glm::mat4& localToWorld) const {
    const glm::vec3 half = glm::abs(m_size) * 0.5f;
    // Each local half axis contributes its absolute world image to the bounds.
    const glm::vec3 extents = glm::abs(glm::vec3(localToWorld[0])) * half.x +
                              glm::abs(glm::vec3(localToWorld[1])) * half.y +
                              glm::abs(glm::vec3(localToWorld[2])) * half.z;
    return WorldShape::Box(WorldCenter(localToWorld), extents);
}

}  // namespace engine
