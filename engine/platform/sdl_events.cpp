/*
 * Drains SDL's event queue into pointer and key input, a quit request and pause state. Mouse and
 * finger positions pass through the letterbox to one shared PointerFeed, which decides whose
 * events count. Window and application events each change one of three pause flags, and SetPaused
 * stores them before it lets go of a held pointer. A quit request stays set, as nothing here
 * clears it.
 */
#include "engine/platform/sdl_events.h"

#include "engine/input/input.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/letterbox.h"

#include <SDL.h>

#include <optional>

namespace engine {

namespace {

// A key without a counterpart gives nullopt, and Pump then drops it.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_s: return KeyCode::S;
        case SDLK_p: return KeyCode::P;
        case SDLK_m: return KeyCode::M;
        case SDLK_F12: return KeyCode::F12;
        default: return std::nullopt;
    }
}

}  // namespace

void SdlEvents::Pump(Input& input, const Letterbox& letterbox) {
    glm::ivec2 windowSize{0};
    // Mouse events come in window units, so this is the window's size and not the drawable's. It
    // is read once per Pump, so one size serves the whole batch of events.
    SDL_GetWindowSize(static_cast<SDL_Window*>(m_window.NativeHandle()), &windowSize.x, &windowSize.y);
    const auto at = [&](float x, float y) { return letterbox.ToLogical({x, y}, windowSize); };
    // Touch positions are fractions of the window.
    const auto touchAt = [&](const SDL_TouchFingerEvent& finger) {
        // In a 400 by 800 window, the fraction (0.5, 0.25) becomes (200, 200), the same units as
        // the mouse.
        return at(finger.x * static_cast<float>(windowSize.x), finger.y * static_cast<float>(windowSize.y));
    };

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            // Mouse events that SDL makes from touches, and touches it makes from the mouse, are
            // left out: each device is read once.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                const glm::vec2 point = at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    m_pointer.Down(input, PointerFeed::Device::Mouse, 0, point);
                else
                    m_pointer.Up(input, PointerFeed::Device::Mouse, 0, point);
                break;
            }
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                m_pointer.Move(input, PointerFeed::Device::Mouse, 0,
                               at(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                const glm::vec2 point = touchAt(event.tfinger);
                // The id lets PointerFeed ignore the motion and lift of a second finger while the
                // first one holds the pointer.
                const int64_t finger = event.tfinger.fingerId;
                if (event.type == SDL_FINGERDOWN)
                    m_pointer.Down(input, PointerFeed::Device::Finger, finger, point);
                else if (event.type == SDL_FINGERMOTION)
                    m_pointer.Move(input, PointerFeed::Device::Finger, finger, point);
                else
                    m_pointer.Up(input, PointerFeed::Device::Finger, finger, point);
                break;
            }
            case SDL_KEYDOWN:
                // SDL sends more key-down events while a key is held; skipping them gives one
                // PressKey per physical press.
                if (event.key.repeat) break;
                if (const std::optional<KeyCode> key = KeyOf(event.key.keysym.sym)) {
                    input.PressKey(*key);
                    // Escape does both: the game sees the key press, and the run is asked to quit.
                    if (*key == KeyCode::Escape) m_quit = true;
                }
                break;
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                // The loop goes on after a quit request, so the events still waiting reach the
                // input as well.
                m_quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                // Each pause case passes a new value for its own flag and the stored values for
                // the other two. A window that loses focus, is minimised and is then restored
                // therefore still counts as unfocused until focus returns.
                SetPaused(input, m_focused, m_hidden, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(input, m_focused, m_hidden, false);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: m_quit = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(input, false, m_hidden, m_background); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(input, true, m_hidden, m_background); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: SetPaused(input, m_focused, true, m_background); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    // A minimised window can come back straight to maximised, so this clears the
                    // hidden flag too.
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN: SetPaused(input, m_focused, false, m_background); break;
                    default: break;
                }
                break;
            default:
                break;
        }
    }
}

void SdlEvents::SetPaused(Input& input, bool focused, bool hidden, bool background) {
    m_focused = focused;
    m_hidden = hidden;
    m_background = background;
    // Asked after the flags are stored, so the answer reflects this event. The lift may never
    // arrive while the application is away, and without this the pointer could stay pressed.
    // Further pause events do no harm, since Lift does nothing when no device holds the pointer.
    if (ApplicationPaused()) m_pointer.Lift(input);
}

// With a null event, SDL leaves the waiting event in the queue, so the next Pump still reads it.
// The result is not needed: an event and a timeout both simply end the wait.
void SdlEvents::WaitForEvent(int timeoutMilliseconds) { SDL_WaitEventTimeout(nullptr, timeoutMilliseconds); }

}  // namespace engine
