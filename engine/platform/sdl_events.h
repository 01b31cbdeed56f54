#pragma once
// SdlEvents: the window's system events turned into the engine's Input and the application's
// lifecycle. The left mouse button and the first finger on a touch screen are the one pointer;
// positions land in the letterbox's logical pixels. Keys go in as key presses (Escape also asks
// to quit); closing the window asks to quit; losing focus, being minimised or going to the
// background pauses the application until it comes back.

#include <cstdint>

namespace engine {

class GlWindow;
class Input;
class Letterbox;

class SdlEvents {
public:
    explicit SdlEvents(const GlWindow& window) : m_window(window) {}

    // Reads every waiting event into `input`.
    void Pump(Input& input, const Letterbox& letterbox);
    // Blocks until an event waits or the time has passed.
    void WaitForEvent(int timeoutMilliseconds);

    bool QuitRequested() const { return m_quit; }
    bool ApplicationPaused() const { return !m_focused || m_hidden || m_background; }

private:
    enum class PointerOwner { None, Mouse, Finger };

    void SetPaused(Input& input, bool focused, bool hidden, bool background);

    const GlWindow& m_window;
    PointerOwner m_owner = PointerOwner::None;
    int64_t m_finger = 0;  // the finger that owns the pointer
    bool m_quit = false;
    bool m_focused = true;
    bool m_hidden = false;
    bool m_background = false;
};

}  // namespace engine
