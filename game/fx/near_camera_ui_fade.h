#pragma once
// NearCameraUIFade: fades a piece of world-space UI out as the main camera comes near it, as a
// mesh's material does: whole `m_fadeFrom` units in front of the camera, gone at `m_fadeTo`.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
}

class NearCameraUIFade : public engine::Component {
public:
    // Set by the builders.
    engine::Ref<engine::CanvasGroup> m_group;
    float m_fadeFrom = 0.0f;
    float m_fadeTo = 0.0f;

    void LateUpdate() override;
};
