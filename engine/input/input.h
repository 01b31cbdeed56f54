#pragma once
// Pointer and key input of the current frame. Events queued by the backend (or by a script:
// tests and the bot) since the last frame become this frame's state when the frame begins.
// The pointer is the mouse or the first touch; positions are in pixels, origin bottom left.

#include <glm/glm.hpp>

#include <vector>

namespace engine {

enum class KeyCode { Space, Escape, Return, Left, Right, Up, Down, S, P, F12, M };

class Input {
public:
    void BeginFrame();

    bool PointerPressed() const { return m_pressed; }    // went down this frame
    bool PointerHeld() const { return m_held; }          // down now
    bool PointerReleased() const { return m_released; }  // went up this frame
    glm::vec2 PointerPosition() const { return m_position; }
    bool GetKeyDown(KeyCode key) const;

    int ScreenWidth() const { return m_screenWidth; }
    int ScreenHeight() const { return m_screenHeight; }
    float Dpi() const { return m_dpi; }
    void SetScreen(int width, int height, float dpi);

    // The event feed, read at the start of the next frame.
    void PressAt(glm::vec2 position);
    void MoveTo(glm::vec2 position);
    void Release();
    void PressKey(KeyCode key);

private:
    enum class EventType { Down, Move, Up, Key };
    struct Event {
        EventType type;
        glm::vec2 position;
        KeyCode key;
    };

    std::vector<Event> m_queue;
    std::vector<KeyCode> m_keysDown;
    bool m_pressed = false;
    bool m_held = false;
    bool m_released = false;
    glm::vec2 m_position{0.0f};
    int m_screenWidth = 1080;
    int m_screenHeight = 1920;
    float m_dpi = 401.0f;
};

}  // namespace engine
