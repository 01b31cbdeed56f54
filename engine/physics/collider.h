#pragma once
// Collider: the base of every collision shape on a game object. It carries its object's layer
// (0..31) and tag, follows its transform's world position, rotation and scale, and takes part
// in its world's physics while it is active and enabled. A solid collider blocks character
// controllers; a trigger does not, and the physics reports each new contact of a trigger as
// OnTriggerEnter to the components of both objects.

#include "engine/core/component.h"
#include "engine/physics/shapes.h"

#include <string>
#include <string_view>

namespace engine {

class Physics;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    // The shape's centre in the transform's local space.
    glm::vec3 Center() const { return m_center; }
    void SetCenter(const glm::vec3& center);

    int Layer() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // The world shape as the physics last saw it: at the last step, at registration, after a
    // shape change or after SyncTransform.
    const WorldShape& Shape() const { return m_shape; }
    const Aabb& Bounds() const { return m_shape.bounds; }
    // Whether the collider takes part in the physics (its object is active and it is enabled).
    bool IsRegistered() const { return m_physics != nullptr; }
    // Takes the transform's placement now instead of at the next step.
    void SyncTransform();

    void OnEnable() final;
    void OnDisable() final;

protected:
    // The world shape for the transform's local-to-world matrix.
    virtual WorldShape ComputeShape(const glm::mat4& localToWorld) const = 0;
    // Shape setters call this so that a registered collider takes the new shape at once.
    void ShapeChanged();
    Physics* AttachedPhysics() const { return m_physics; }

    // The world length of each local axis of the matrix.
    static glm::vec3 AxisScales(const glm::mat4& localToWorld);
    glm::vec3 WorldCenter(const glm::mat4& localToWorld) const;

private:
    friend class Physics;

    bool m_isTrigger = false;
    glm::vec3 m_center{0.0f};
    WorldShape m_shape;
    Physics* m_physics = nullptr;
    int m_proxy = -1;
};

}  // namespace engine
