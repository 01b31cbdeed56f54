#pragma once
// ButtonPressLook: a button's face stands on its darker edge and sinks onto it while the
// pointer holds the button down, so a press flattens the edge.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class ButtonPressLook : public engine::Component {
public:
    // Set by the builders: the button, its face (stretched over the button) and the edge's
    // height in canvas units.
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::RectTransform> m_face;
    float m_edge = 0.0f;

    void LateUpdate() override;
};
