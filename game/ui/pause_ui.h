#pragma once
// PauseUI: the pause window, opened from the HUD's pause button while the chef runs. While it is
// open game time stands still (the world's game pause) and the window itself stays live:
// Resume, the sound switch, and the choice of controls (Slide / Drag), kept with the progress.

#include "engine/core/ref.h"
#include "game/ui/ui_window.h"

namespace engine {
class Text;
}

class PauseUI : public UIWindow {
public:
    static constexpr const char* SLIDE_TEXT = "Controls: Slide";
    static constexpr const char* DRAG_TEXT = "Controls: Drag";
    static constexpr const char* STICK_TEXT = "Controls: Stick";

    // Set by the template.
    engine::Ref<engine::Text> m_controlsTxt;

    // Shows the window over the level and stops game time.
    static void PauseGame();

    // Bound to the buttons. Resume closes the window and lets game time run again; Controls
    // switches between sliding and dragging.
    void OnClickResume();
    void OnClickControls();

    // A window that goes while it is shown gives game time back.
    void OnDestroy() override;

private:
    void ShowControls();
};
