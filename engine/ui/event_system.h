#pragma once
// EventSystem: turns the current world's pointer input into UI events, once per frame in its
// Update. A press goes to the control (Selectable) on or above the topmost element under the
// pointer; releasing over the same control clicks it, once; releasing anywhere else clicks
// nothing. A press selects its control (ending the edit of an input field that loses the
// selection). Moving a held pointer at least the drag threshold over a scroll view drags that
// view and cancels the click. Return ends the edit of the selected input field.
// One event system runs per world: the first active one; others stay idle.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

namespace engine {

class Input;
class ScrollRect;
class Selectable;

class EventSystem : public Component {
public:
    static EventSystem* Current();

    // In pixels; 10 on construction.
    float DragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

    Selectable* Selected() const { return m_selected.Get(); }
    // Deselects the present selection first; nullptr clears it.
    void SetSelected(Selectable* selectable);

    // The control a press would go to now at that screen point, or nullptr.
    static Selectable* ControlAt(const glm::vec2& screenPoint);

    void Update() override;

private:
    void Process(const Input& input);
    void PointerDown(const glm::vec2& position);
    void PointerHeld(const glm::vec2& position);
    void PointerUp(const glm::vec2& position);

    float m_dragThreshold = 10.0f;
    Ref<Selectable> m_selected;
    Ref<Selectable> m_pressed;
    Ref<ScrollRect> m_dragTarget;
    bool m_pointerDown = false;
    bool m_dragging = false;
    glm::vec2 m_pressPosition{0.0f};
    glm::vec2 m_lastPosition{0.0f};
};

}  // namespace engine
