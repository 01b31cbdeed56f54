#pragma once
// Button: runs its click listeners when clicked while it is active, enabled and interactable.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable {
public:
    UIEvent<>& OnClick() { return m_onClick; }

    // A click as the pointer gives it: ignored while the button is off or not interactable.
    void OnPointerClick() override;

private:
    UIEvent<> m_onClick;
};

}  // namespace engine
