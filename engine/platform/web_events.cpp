#include "engine/platform/web_events.h"

#include "engine/input/input.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/web_canvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <optional>
#include <utility>

namespace engine {

namespace {

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

WebEvents& Events(void* userData) { return *static_cast<WebEvents*>(userData); }

std::optional<KeyCode> KeyOf(const char* code) {
    static constexpr std::pair<const char*, KeyCode> kKeys[] = {
        {"KeyM", KeyCode::M}, {"Enter", KeyCode::Return}, {"NumpadEnter", KeyCode::Return}};
    for (const auto& [name, key] : kKeys)
        if (std::strcmp(code, name) == 0) return key;
    return std::nullopt;
}

// The page's "Tap to play" calls Module.unlockSound() from inside its tap, the gesture that lets
// the page's sound play: every OpenAL context the browser holds suspended is resumed. It marks
// the tap in Module.tappedToPlay; the game holds until then.
void OfferSoundUnlock() {
    EM_ASM({
        Module['unlockSound'] = function() {
            if (typeof AL === 'undefined') return;
            for (const id in AL.contexts) {
                const context = AL.contexts[id];
                if (context && context.audioCtx.state === 'suspended') context.audioCtx.resume();
            }
        };
    });
}

EM_JS(int, TappedToPlay, (), { return !!Module['tappedToPlay']; });

// The same test as the page's hint: a touch screen held sideways.
EM_JS(int, TurnedSideways, (), { return matchMedia('(orientation: landscape) and (pointer: coarse)').matches; });

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* userData) {
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && event->button != 0) return EM_FALSE;
    const WebEvents::Action action = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebEvents::Action::Down
                                     : type == EMSCRIPTEN_EVENT_MOUSEUP ? WebEvents::Action::Up
                                                                        : WebEvents::Action::Move;
    const glm::vec2 at(static_cast<float>(event->clientX), static_cast<float>(event->clientY));
    Events(userData).Pointer(action, PointerFeed::Device::Mouse, 0, at);
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
    const WebEvents::Action action = type == EMSCRIPTEN_EVENT_TOUCHSTART ? WebEvents::Action::Down
                                     : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? WebEvents::Action::Move
                                                                          : WebEvents::Action::Up;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        const glm::vec2 at(static_cast<float>(touch.clientX), static_cast<float>(touch.clientY));
        Events(userData).Pointer(action, PointerFeed::Device::Finger, touch.identifier, at);
    }
    // Handled: the page neither scrolls nor zooms, nor makes mouse events of the touch.
    return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* userData) {
    const std::optional<KeyCode> key = KeyOf(event->code);
    if (!key || event->repeat) return EM_FALSE;
    Events(userData).Key(*key);
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
    Events(userData).SetHidden(event->hidden);
    return EM_FALSE;
}

// The page's events on the canvas go to `events`; nullptr: nowhere any more.
void Listen(const char* canvas, WebEvents* events) {
    const auto mouse = events ? OnMouse : nullptr;
    const auto touch = events ? OnTouch : nullptr;
    emscripten_set_mousedown_callback(canvas, events, EM_TRUE, mouse);
    // Moves and the release count outside the canvas too, so a slide that leaves it still ends.
    emscripten_set_mousemove_callback(kWindow, events, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(kWindow, events, EM_TRUE, mouse);
    emscripten_set_touchstart_callback(canvas, events, EM_TRUE, touch);
    emscripten_set_touchmove_callback(canvas, events, EM_TRUE, touch);
    emscripten_set_touchend_callback(canvas, events, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(canvas, events, EM_TRUE, touch);
    emscripten_set_keydown_callback(kWindow, events, EM_TRUE, events ? OnKey : nullptr);
    emscripten_set_visibilitychange_callback(events, EM_TRUE, events ? OnVisibility : nullptr);
}

}  // namespace

WebEvents::WebEvents(const WebCanvas& canvas) : m_canvas(canvas) {
    OfferSoundUnlock();
    Listen(canvas.Selector().c_str(), this);
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) m_hidden = visibility.hidden;
}

WebEvents::~WebEvents() { Listen(m_canvas.Selector().c_str(), nullptr); }

void WebEvents::Pointer(Action action, PointerFeed::Device device, long finger, glm::vec2 clientPoint) {
    m_pointerEvents.push_back({action, device, finger, clientPoint});
}

void WebEvents::SetHidden(bool hidden) {
    m_hidden = hidden;
    if (m_visibilityListener) m_visibilityListener();
}

void WebEvents::Pump(Input& input, const Letterbox& letterbox) {
    m_waitingForTap = !TappedToPlay();
    m_turned = TurnedSideways();
    const WebCanvas::CssRect canvas = m_canvas.PlaceOnPage();
    const glm::ivec2 cssSize(glm::round(canvas.size));
    for (const PointerEvent& event : m_pointerEvents) {
        const glm::vec2 at = letterbox.ToLogical(event.clientPoint - canvas.origin, cssSize);
        switch (event.action) {
            case Action::Down: m_pointer.Down(input, event.device, event.finger, at); break;
            case Action::Move: m_pointer.Move(input, event.device, event.finger, at); break;
            case Action::Up: m_pointer.Up(input, event.device, event.finger, at); break;
        }
    }
    m_pointerEvents.clear();
    for (const KeyCode key : m_keys) input.PressKey(key);
    m_keys.clear();
    // A finger held as the game pauses is lifted: it comes back to a pointer at rest.
    if (ApplicationPaused()) m_pointer.Lift(input);
}

}  // namespace engine
