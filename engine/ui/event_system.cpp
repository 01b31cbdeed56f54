/*
 * Turns pointer input into selection, clicks and scroll drags. Process handles press, hold and
 * release in that order, so a press and release reported in the same frame still make a click.
 * PointerDown remembers the control and the scroll view under the pointer, PointerHeld may turn
 * the press into a drag, and PointerUp finishes whichever it became and clears the state.
 */
#include "engine/ui/event_system.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

GameObject* TopmostAt(const glm::vec2& screenPoint) {
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// The first active and enabled component of type T on the object or above it.
template <class T>
T* HandlerAbove(GameObject* object) {
    // A null object leaves the loop without a step, so a point that hits nothing yields nullptr.
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        for (T* handler : t->GetGameObject().GetComponents<T>())
            if (handler->IsActiveAndEnabled()) return handler;
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() {
    return World::HasCurrent() ? World::Current().FindObjectOfType<EventSystem>() : nullptr;
}

Selectable* EventSystem::ControlAt(const glm::vec2& screenPoint) {
    return HandlerAbove<Selectable>(TopmostAt(screenPoint));
}

void EventSystem::SetSelected(Selectable* selectable) {
    if (m_selected.Get() == selectable) return;
    Selectable* previous = m_selected.Get();
    // The new selection is stored before either callback runs, so a callback that asks for
    // Selected() already sees it.
    m_selected = selectable;
    if (previous) previous->OnDeselect();
    if (selectable) selectable->OnSelect();
}

void EventSystem::Update() {
    if (Current() == this) Process(World::Current().GetInput());
}

void EventSystem::Process(const Input& input) {
    const glm::vec2 position = input.PointerPosition();
    if (input.PointerPressed()) PointerDown(position);
    if (input.PointerHeld()) PointerHeld(position);
    if (input.PointerReleased()) PointerUp(position);
    // Comes after the pointer steps, so it acts on the selection that a press in this frame has
    // left.
    if (input.GetKeyDown(KeyCode::Return))
        if (auto* field = dynamic_cast<InputField*>(m_selected.Get())) field->DeactivateInputField();
}

void EventSystem::PointerDown(const glm::vec2& position) {
    GameObject* top = TopmostAt(position);
    Selectable* control = HandlerAbove<Selectable>(top);
    m_pointerDown = true;
    m_dragging = false;
    m_pressPosition = m_lastPosition = position;
    m_pressed = control;
    m_dragTarget = HandlerAbove<ScrollRect>(top);
    // Pressing empty space or a control that isn't interactable clears the selection. Such a
    // control still gets OnPointerDown and may get the click, so it must check its own state, as
    // Button does.
    SetSelected(control && control->IsInteractable() ? control : nullptr);
    if (control) control->OnPointerDown();
}

void EventSystem::PointerHeld(const glm::vec2& position) {
    if (!m_pointerDown) return;
    ScrollRect* scroll = m_dragTarget.Get();
    if (!scroll) return;
    if (!m_dragging) {
        // With a threshold of 10, a move of (6, 8) has length 10 and starts the drag. The first
        // Drag call then covers the whole way from the press, since m_lastPosition hasn't moved
        // yet.
        if (glm::length(position - m_pressPosition) < m_dragThreshold) return;
        m_dragging = true;
        // Forgetting the pressed control is what cancels the click on release.
        m_pressed.Reset();
    }
    scroll->Drag(m_lastPosition, position);
    m_lastPosition = position;
}

void EventSystem::PointerUp(const glm::vec2& position) {
    if (!m_pointerDown) return;
    m_pointerDown = false;
    if (m_dragging) {
        // The last stretch of a drag released in the same frame as it moved.
        if (ScrollRect* scroll = m_dragTarget.Get()) scroll->Drag(m_lastPosition, position);
    }
    // Read out before the reset, so that the press state is already cleared when click listeners
    // run.
    Selectable* pressed = m_pressed.Get();
    m_pressed.Reset();
    m_dragTarget.Reset();
    m_dragging = false;
    if (pressed && ControlAt(position) == pressed) pressed->OnPointerClick();
}

}  // namespace engine
