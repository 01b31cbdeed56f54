#pragma once
// SdlEvents: the window's system events turned into the engine's Input and the application's
// lifecycle. The left mouse button and the first finger on a touch screen are the one pointer;
// positions land in the letterbox's logical pixels. Keys go in as key presses (Escape also asks
// to quit); closing the window asks to quit; losing focus, being minimised or going to the
// background pauses the application until it comes back.

#include "engine/platform/platform_events.h"
#include "engine/platform/pointer_feed.h"

namespace engine {

class GlWindow;

class SdlEvents final : public PlatformEvents {
public:
    explicit SdlEvents(const GlWindow& window) : m_window(window) {}

    void Pump(Input& input, const Letterbox& letterbox) override;
    void WaitForEvent(int timeoutMilliseconds) override;

    bool QuitRequested() const override { return m_quit; }
    bool ApplicationPaused() const override { return !m_focused || m_hidden || m_background; }

private:
    void SetPaused(Input& input, bool focused, bool hidden, bool background);

    const GlWindow& m_window;
    PointerFeed m_pointer;
    bool m_quit = false;
    bool m_focused = true;
    bool m_hidden = false;
    bool m_background = false;
};

}  // namespace engine
