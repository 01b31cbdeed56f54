#pragma once
// ButtonPressLook: a button's face stands on its darker edge and sinks onto it while the
// pointer holds the button down, so a press flattens the edge; the face darkens meanwhile.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

class ButtonPressLook : public engine::Component {
public:
    // Set by the builders: the button, its face (stretched over the button) and the edge's
    // height in canvas units.
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::RectTransform> m_face;
    float m_edge = 0.0f;
    // The face's picture and its colours at rest and held down.
    engine::Ref<engine::Image> m_faceImage;
    glm::vec4 m_faceColor{1.0f};
    glm::vec4 m_pressedColor{1.0f};

    void LateUpdate() override;
};
