/*
 * Numbers each enabling with a rising counter, lists the camera while it is enabled, and settles
 * one pose per frame from targets, transform and noise.
 */
#include "engine/render/virtual_camera.h"

#include "engine/core/enabled_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera_noise.h"

#include <algorithm>

namespace engine {

namespace {

uint64_t g_activations = 0;

}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Enabled() { return EnabledRegistry<VirtualCamera>(); }

void VirtualCamera::OnEnable() {
    m_activationOrder = ++g_activations;
    Register(this);
}

void VirtualCamera::OnDisable() { Unregister(this); }

void VirtualCamera::UpdateState(float deltaTime) {
    const int frame = GetGameObject().GetWorld().GetTime().frameCount;
    // A repeated call in one frame ends here, so the noise advances only once.
    if (frame == m_updatedFrame) return;
    m_updatedFrame = frame;

    Transform& transform = GetTransform();
    if (const Transform* follow = m_follow.Get()) transform.SetPosition(follow->Position() + m_followOffset);
    // Turned after the move, so the direction is taken from the new position.
    if (const Transform* lookAt = m_lookAt.Get()) transform.LookAt(lookAt->Position() + m_lookAtOffset);
    // The noise result replaces this copy and is not written back to the transform.
    m_state = {transform.Position(), transform.Rotation()};
    if (auto* noise = GetComponent<CameraNoise>(); noise && noise->Enabled()) {
        noise->Advance(deltaTime);
        m_state = noise->Apply(m_state);
    }
}

}  // namespace engine
