#pragma once
// CapsuleCollider: a capsule of total `Height` (caps included) and `Radius` around the centre,
// along one local axis. It turns with its transform; the height scales with that axis and the
// radius with the larger of the other two. A height below twice the radius gives a sphere.

#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return m_direction; }
    void SetDirection(CapsuleDirection direction);

protected:
    WorldShape ComputeShape(const glm::mat4& localToWorld) const override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    CapsuleDirection m_direction = CapsuleDirection::Y;
};

}  // namespace engine
