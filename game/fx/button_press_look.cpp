/*
 * Polls the pointer late in each frame and sets the face's position and colour from whether it is
 * held over this button.
 */
#include "game/fx/button_press_look.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

void ButtonPressLook::LateUpdate() {
    if (!m_button || !m_face) return;
    const engine::Input& input = GetGameObject().GetWorld().GetInput();
    const bool pressed = input.PointerHeld() && m_button->IsInteractable() &&
                         engine::EventSystem::ControlAt(input.PointerPosition()) == m_button.Get();
    // With an edge of 6 the offsets are 6 and 0 at rest, 0 and -6 when pressed: the face moves
    // down by 6 and keeps its height.
    m_face->SetOffsetMin({0.0f, pressed ? 0.0f : m_edge});
    m_face->SetOffsetMax({0.0f, pressed ? -m_edge : 0.0f});
    // Only a change is set: a set colour has the UI drawn anew.
    const glm::vec4& color = pressed ? m_pressedColor : m_faceColor;
    if (m_faceImage && m_faceImage->Color() != color) m_faceImage->SetColor(color);
}
