/*
 * Turns queued pointer and key events into the state of one frame. The feed methods only append to
 * the queue; BeginFrame replays it in arrival order and empties it. Presses, releases and keys
 * last one frame, while the held state and position carry over.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    m_pressed = false;
    m_released = false;
    m_keysDown.clear();
    for (const Event& event : m_queue) {
        switch (event.type) {
            case EventType::Down:
                // A pointer already down does not go down again: the press moves it.
                if (!m_held) m_pressed = true;
                m_held = true;
                m_position = event.position;
                break;
            case EventType::Move:
                m_position = event.position;
                break;
            case EventType::Up:
                // An up without a held pointer is no release. A down and an up queued in the same
                // frame set both pressed and released, and leave held false.
                if (m_held) m_released = true;
                m_held = false;
                break;
            case EventType::Key:
                m_keysDown.push_back(event.key);
                break;
        }
    }
    m_queue.clear();
}

bool Input::GetKeyDown(KeyCode key) const {
    return std::find(m_keysDown.begin(), m_keysDown.end(), key) != m_keysDown.end();
}

void Input::SetScreen(int width, int height, float dpi) {
    // Screen-relative arithmetic divides by the size; a screen is never smaller than a pixel.
    m_screenWidth = std::max(width, 1);
    m_screenHeight = std::max(height, 1);
    m_dpi = dpi;
}

// Space only fills the field: BeginFrame reads the key of Key events alone.
void Input::PressAt(glm::vec2 position) { m_queue.push_back({EventType::Down, position, KeyCode::Space}); }
void Input::MoveTo(glm::vec2 position) { m_queue.push_back({EventType::Move, position, KeyCode::Space}); }
void Input::Release() { m_queue.push_back({EventType::Up, m_position, KeyCode::Space}); }
void Input::PressKey(KeyCode key) { m_queue.push_back({EventType::Key, m_position, key}); }

}  // namespace engine
