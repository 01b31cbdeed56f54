#pragma once
// BoxCollider: a box of `Size` around the centre. The physics keeps boxes axis aligned: a
// rotated box takes the axis-aligned bounds of its rotated corners, exact for turns by
// multiples of 90 degrees and a little larger otherwise.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 Size() const { return m_size; }
    void SetSize(const glm::vec3& size);

protected:
    WorldShape ComputeShape(const glm::mat4& localToWorld) const override;

private:
    glm::vec3 m_size{1.0f};
};

}  // namespace engine
