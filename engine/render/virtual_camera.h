#pragma once
// VirtualCamera: a view the camera brain can take over. It has a priority, optional follow and
// look-at targets with offsets, and otherwise keeps the pose of its own transform. A
// CameraNoise on the same object shakes the view it hands out. Enabling one makes it the most
// recently activated, which wins among equal priorities.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera_pose.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class VirtualCamera : public Component {
public:
    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

    // With a follow target the camera's position is the target's plus the offset (world axes).
    Transform* Follow() const { return m_follow.Get(); }
    void SetFollow(Transform* target) { m_follow = target; }
    glm::vec3 FollowOffset() const { return m_followOffset; }
    void SetFollowOffset(const glm::vec3& offset) { m_followOffset = offset; }
    // With a look-at target the camera turns towards the target's position plus the offset.
    Transform* LookAt() const { return m_lookAt.Get(); }
    void SetLookAt(Transform* target) { m_lookAt = target; }
    glm::vec3 LookAtOffset() const { return m_lookAtOffset; }
    void SetLookAtOffset(const glm::vec3& offset) { m_lookAtOffset = offset; }

    // Once per frame at most: moves the transform to its targets and the noise along, and
    // fixes the pose handed out this frame.
    void UpdateState(float deltaTime);
    // The pose of the last update, noise included.
    const CameraPose& State() const { return m_state; }

    // Grows with every enabling, across all virtual cameras.
    uint64_t ActivationOrder() const { return m_activationOrder; }

    // The enabled virtual cameras of every world, in no particular order.
    static const std::vector<VirtualCamera*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    int m_priority = 10;
    Ref<Transform> m_follow;
    glm::vec3 m_followOffset{0.0f};
    Ref<Transform> m_lookAt;
    glm::vec3 m_lookAtOffset{0.0f};
    CameraPose m_state;
    uint64_t m_activationOrder = 0;
    int m_updatedFrame = -1;
};

}  // namespace engine
