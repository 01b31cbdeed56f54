#pragma once
// PauseButton: the HUD's pause button. It shows only while the chef runs and the game is not
// paused; a click opens the pause window.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

class PauseButton : public engine::Component {
public:
    // Set by the template: what is shown and hidden, the button with its picture.
    engine::Ref<engine::GameObject> m_button;

    // Bound to the button.
    void OnClick();
    void Update() override;
};
