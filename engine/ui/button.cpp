/*
 * Lets a click reach the listeners only while the button can respond.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick() {
    if (IsActiveAndEnabled() && IsInteractable()) m_onClick.Invoke();
}

}  // namespace engine
