#pragma once
// PopupMsg: a one-line message that rises for 0.8 s, fades out over 1 s and then closes its
// window. A new message restarts the sequence.

#include "engine/core/ref.h"
#include "game/ui/ui_window.h"

#include <string>

namespace engine {
class CanvasGroup;
class RichText;
}  // namespace engine

class PopupMsg : public UIWindow {
public:
    // Hides like every window, then takes the message's start height from the label.
    void Awake() override;
    void OnDestroy() override;

    void Play(const std::string& txt);

    // Set by the template.
    engine::Ref<engine::RichText> m_msgTxt;
    engine::Ref<engine::CanvasGroup> m_msgRoot;

private:
    void KillMsgTweens();

    float m_msgInitY = 0.0f;
};
