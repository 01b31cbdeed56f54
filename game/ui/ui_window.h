#pragma once
// UIWindow: the base of every window. A hidden window stays active: it is moved far off-screen
// to (5000, 5000, 0), put on the "HideUI" layer and its masks and scroll views are switched off;
// Show puts it back where its template placed it, on the "UI" layer. A window with a fade
// time and a canvas group on its root fades in as it shows and out before it goes away.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {
class CanvasGroup;
}  // namespace engine

class UIWindow : public engine::Component {
public:
    static constexpr glm::vec3 kHiddenPosition{5000.0f, 5000.0f, 0.0f};

    // Set by the template: true places the window under the pop-up canvas.
    bool IsPopup = false;
    float m_fadeTime = 0.0f;  // seconds; 0 shows and hides at once

    // The creation step: records the shown position and hides the window. Windows that add
    // their own steps run this one first.
    void Awake() override;

    virtual void Hide();
    virtual void Show();
    void Open() {}
    bool Actived() const { return m_actived; }

private:
    void SetClippingEnabled(bool enabled);
    void MoveAway();
    engine::CanvasGroup* FadeGroup() const;

    glm::vec3 m_originalPos{0.0f};
    bool m_actived = false;
};
