#pragma once
// WebEvents: the page's events turned into the engine's Input and the application's lifecycle,
// as SdlEvents does for a desktop window. The first finger on the canvas and the left mouse
// button are the one pointer; positions land in the letterbox's logical pixels. Touches on the
// canvas never scroll or zoom the page. The M and Enter keys go in as key presses. The
// application is paused until the page's "Tap to play" layer has been tapped (that tap unlocks
// the sound, which browsers keep locked until a gesture), while a phone is held sideways (the page
// shows its hint to turn it) and while the page is hidden; a hidden page gets no frames, so the
// listener hears of that at once.

#include "engine/platform/platform_events.h"
#include "engine/platform/pointer_feed.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {

class WebCanvas;
enum class KeyCode;

class WebEvents final : public PlatformEvents {
public:
    explicit WebEvents(const WebCanvas& canvas);
    ~WebEvents() override;
    WebEvents(const WebEvents&) = delete;
    WebEvents& operator=(const WebEvents&) = delete;

    void Pump(Input& input, const Letterbox& letterbox) override;
    // The browser calls the frames; nothing waits.
    void WaitForEvent(int) override {}
    // A page is closed by the browser, never by the game.
    bool QuitRequested() const override { return false; }
    bool ApplicationPaused() const override { return m_hidden || m_waitingForTap || m_turned; }

    // Called when the page is hidden or shown again.
    void SetVisibilityListener(std::function<void()> listener) { m_visibilityListener = std::move(listener); }

    // What the browser's callbacks report, at positions in the page's viewport in CSS pixels.
    enum class Action { Down, Move, Up };
    void Pointer(Action action, PointerFeed::Device device, long finger, glm::vec2 clientPoint);
    void Key(KeyCode key) { m_keys.push_back(key); }
    void SetHidden(bool hidden);

private:
    struct PointerEvent {
        Action action;
        PointerFeed::Device device;
        long finger;
        glm::vec2 clientPoint;
    };

    const WebCanvas& m_canvas;
    PointerFeed m_pointer;
    std::vector<PointerEvent> m_pointerEvents;
    std::vector<KeyCode> m_keys;
    bool m_hidden = false;
    bool m_waitingForTap = true;
    bool m_turned = false;
    std::function<void()> m_visibilityListener;
};

}  // namespace engine
