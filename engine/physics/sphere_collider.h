#pragma once
// SphereCollider: a sphere of `Radius` around the centre, scaled by the largest axis scale.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

protected:
    WorldShape ComputeShape(const glm::mat4& localToWorld) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
