#pragma once
// RunnerIOStartUI: the panel before a run where the player types a name. The field starts with
// the stored name; an edited name is stored (which announces ON_PLAYER_NAME_CHANGE), and the
// start button sends ON_CLICK_RUNNER_START_UI_START and closes the panel, which fades away.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
class InputField;
}  // namespace engine

class RunnerIOStartUI : public engine::Component {
public:
    // Shows the stored name in the field.
    void Awake() override;
    // Bound to the end of an edit of the name field: stores a name that differs from the stored one.
    void OnChangeName();
    // Bound to the start button.
    void OnClickStart();
    // Fades the panel away, taking no more taps, then switches it off.
    void Close();

    // Set by the template.
    engine::Ref<engine::InputField> m_nameInput;
    engine::Ref<engine::CanvasGroup> m_group;
    float m_fadeTime = 0.0f;  // seconds; 0 closes at once
};
