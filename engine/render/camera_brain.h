#pragma once
// CameraBrain: on the rendering camera's object. After every frame's updates it puts the camera
// at the live virtual camera: the enabled one of the highest priority, and among equals the
// most recently enabled. When the live camera changes the view blends over the configured time
// from where the view was to the new camera; the brain's first live camera is cut to at once.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera_pose.h"
#include "engine/render/virtual_camera.h"

namespace engine {

enum class CameraBlendStyle {
    Cut,
    EaseInOut,  // slow, fast, slow (smoothstep)
    Linear,
};

struct CameraBlend {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float duration = 2.0f;  // seconds of game time
    // World units the view rises above the straight way at the blend's middle, so that it
    // passes over what stands between the two cameras.
    float rise = 0.0f;
};

class CameraBrain : public Component {
public:
    const CameraBlend& DefaultBlend() const { return m_defaultBlend; }
    void SetDefaultBlend(const CameraBlend& blend) { m_defaultBlend = blend; }

    // The live virtual camera, nullptr before the first one or when none is enabled.
    VirtualCamera* ActiveVirtualCamera() const { return m_live.Get(); }
    bool IsBlending() const { return m_blending; }

    void LateUpdate() override;

private:
    VirtualCamera* ChooseLive() const;
    void StartBlend();
    // 0..1 of the running blend, eased.
    float BlendWeight() const;

    CameraBlend m_defaultBlend;
    Ref<VirtualCamera> m_live;
    bool m_hasView = false;  // a live camera has placed the view before
    bool m_blending = false;
    CameraPose m_blendFrom;
    double m_blendElapsed = 0.0;
};

}  // namespace engine
