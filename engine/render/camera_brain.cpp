/*
 * Every LateUpdate picks one virtual camera of this world, updates its state and writes the
 * resulting pose to the transform. When the choice changes, the transform's present pose is kept
 * as the blend's start, and the updates that follow mix from that fixed pose towards the new
 * camera's current one. The start is read from the transform, so StartBlend has to run before the
 * new pose is written.
 */
#include "engine/render/camera_brain.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

namespace {

// Accumulated frame times land within this of the blend's end on the frame they should.
constexpr double kBlendEndTolerance = 1e-5;

}  // namespace

VirtualCamera* CameraBrain::ChooseLive() const {
    const World& world = GetGameObject().GetWorld();
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::Enabled()) {
        if (&candidate->GetGameObject().GetWorld() != &world) continue;
        if (!best || candidate->Priority() > best->Priority() ||
            (candidate->Priority() == best->Priority() && candidate->ActivationOrder() > best->ActivationOrder()))
            best = candidate;
    }
    return best;
}

void CameraBrain::StartBlend() {
    // BlendWeight divides by the duration, so a duration of zero must not start a blend.
    const bool blend = m_defaultBlend.style != CameraBlendStyle::Cut && m_defaultBlend.duration > 0.0f;
    m_blending = blend;
    m_blendElapsed = 0.0;
    m_blendFrom = {GetTransform().Position(), GetTransform().Rotation()};
}

float CameraBrain::BlendWeight() const {
    // At a quarter of the time, Linear gives 0.25 and the eased curve 0.0625 x 2.5 = 0.156.
    const double t = std::clamp(m_blendElapsed / m_defaultBlend.duration, 0.0, 1.0);
    if (m_defaultBlend.style == CameraBlendStyle::Linear) return static_cast<float>(t);
    return static_cast<float>(t * t * (3.0 - 2.0 * t));
}

void CameraBrain::LateUpdate() {
    VirtualCamera* live = ChooseLive();
    if (!live) {
        // m_hasView stays set, so the next camera to be enabled blends in from the resting view.
        m_live.Reset();
        m_blending = false;
        return;  // the camera stays where it was
    }
    const float deltaTime = Time::DeltaTime();
    if (live != m_live.Get() || !m_hasView) {
        m_live = live;
        if (m_hasView)
            StartBlend();
        m_hasView = true;
    } else if (m_blending) {
        m_blendElapsed += deltaTime;
        if (m_blendElapsed + kBlendEndTolerance >= m_defaultBlend.duration) m_blending = false;
    }
    live->UpdateState(deltaTime);
    CameraPose pose = live->State();
    if (m_blending) {
        const float weight = BlendWeight();
        pose = Interpolate(m_blendFrom, pose, weight);
        // 4w(1 - w) is 0 at both ends and 1 at w = 0.5: a rise of 3 lifts the view by 2.25 at w =
        // 0.25.
        pose.position.y += 4.0f * weight * (1.0f - weight) * m_defaultBlend.rise;
    }
    GetTransform().SetPosition(pose.position);
    GetTransform().SetRotation(pose.rotation);
}

}  // namespace engine
