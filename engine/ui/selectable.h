#pragma once
// Selectable: the base of UI controls that take pointer presses (Button, InputField). The
// event system hands a control the press, click, select and deselect of the pointer when the
// topmost element under the pointer is the control's object or lies below it.

#include "engine/core/component.h"

namespace engine {

class Selectable : public Component {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    // Its own flag, and every enabled canvas group around it lets it interact.
    bool IsInteractable() const;

    // The pointer went down over the control.
    virtual void OnPointerDown() {}
    // The pointer went down and came up over the control.
    virtual void OnPointerClick() {}
    // The control became, or stopped being, the event system's selection.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

private:
    bool m_interactable = true;
};

}  // namespace engine
