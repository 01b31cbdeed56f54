/*
 * Builds a sphere's world shape as a capsule whose two ends share the centre, and reports a
 * changed shape whenever the radius is set.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

WorldShape SphereCollider::ComputeShape(const glm::mat4& localToWorld) const {
    const glm::vec3 scales = AxisScales(localToWorld);
    const glm::vec3 center = WorldCenter(localToWorld);
    // A negative radius counts by its size: -0.5 under scales 1, 2, 3 gives 1.5.
    const float radius = std::abs(m_radius) * std::max({scales.x, scales.y, scales.z});
    return WorldShape::Capsule(center, center, radius);
}

}  // namespace engine
