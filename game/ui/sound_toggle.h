#pragma once
// SoundToggle: the sound switch of the start screen and the pause window. A click turns the sound
// off or on; the caption always shows the stored switch, also when the M key changed it.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

class SoundToggle : public engine::Component {
public:
    static constexpr const char* ON_TEXT = "Sound: On";
    static constexpr const char* OFF_TEXT = "Sound: Off";

    // Set by the template.
    engine::Ref<engine::Text> m_caption;

    // Bound to the button.
    void OnClick();
    void OnEnable() override;
    void Update() override;

private:
    void ShowSwitch();

    bool m_shownOn = true;
};
