// System events pushed into SDL's queue under the offscreen video driver, read back as the
// engine's input and the application's lifecycle, frame by frame.

#include "engine/input/input.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/sdl_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using engine::Input;
using engine::KeyCode;

class SdlEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        window = engine::GlWindow::Open({.title = "events", .width = 540, .height = 960}, error);
        ASSERT_TRUE(window) << error;
        events = std::make_unique<engine::SdlEvents>(*window);
        Frame();  // what the window said about itself as it opened
    }

    // The events pushed since the last frame become this frame's input.
    void Frame() {
        events->Pump(input, engine::Letterbox({1080, 1920}, window->DrawableSize()));
        input.BeginFrame();
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.button = button;
            event.button.which = which;
        }
        Push(event);
    }
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = touch;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    static void Key(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        Push(event);
    }
    static void Window(SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        Push(event);
    }
    static void App(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        Push(event);
    }

    void ExpectPointer(bool pressed, bool held, bool released, glm::vec2 position) const {
        EXPECT_EQ(input.PointerPressed(), pressed);
        EXPECT_EQ(input.PointerHeld(), held);
        EXPECT_EQ(input.PointerReleased(), released);
        EXPECT_NEAR(input.PointerPosition().x, position.x, 0.5f);
        EXPECT_NEAR(input.PointerPosition().y, position.y, 0.5f);
    }

    // The window is half the logical screen's size: window pixels count twice, y flips.
    std::unique_ptr<engine::GlWindow> window;
    std::unique_ptr<engine::SdlEvents> events;
    Input input;
};

TEST_F(SdlEventsTest, TheLeftMouseButtonIsOneFingerInLogicalPixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Frame();
    ExpectPointer(true, true, false, {540, 960});
    Mouse(SDL_MOUSEMOTION, 135, 240);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);  // another button is no finger
    Frame();
    ExpectPointer(false, true, false, {270, 1440});
    Mouse(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT);
    Frame();
    ExpectPointer(false, true, false, {270, 1440});
    Mouse(SDL_MOUSEBUTTONUP, 540, 960);
    Frame();
    ExpectPointer(false, false, true, {1080, 0});
    // The mouse that SDL makes out of a touch is left out: the finger itself is read.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Frame();
    ExpectPointer(false, false, false, {1080, 0});
}

TEST_F(SdlEventsTest, TheFirstFingerIsThePointerAndOtherFingersAreLeftOut) {
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f);  // a second finger
    Frame();
    ExpectPointer(true, true, false, {270, 480});
    Finger(SDL_FINGERMOTION, 8, 0.8f, 0.2f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Mouse(SDL_MOUSEMOTION, 0, 0);  // the mouse does not move a finger that is down
    Frame();
    ExpectPointer(false, true, false, {540, 960});
    Finger(SDL_FINGERUP, 8, 0.8f, 0.2f);
    Frame();
    EXPECT_TRUE(input.PointerHeld());
    Finger(SDL_FINGERUP, 7, 1.0f, 0.0f);
    Frame();
    ExpectPointer(false, false, true, {1080, 1920});
    // Touches that SDL makes out of the mouse are left out.
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    Frame();
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(SdlEventsTest, KeysGoDownOnceAndEscapeOrClosingTheWindowAsksToQuit) {
    Key(SDLK_SPACE);
    Key(SDLK_m);
    Key(SDLK_m, 1);  // a held key repeating
    Key(SDLK_F12);
    Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::M));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::F12));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(events->QuitRequested());
    Key(SDLK_m, 1);
    Frame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::M));

    Key(SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(events->QuitRequested());

    for (const auto push : {+[] { Window(SDL_WINDOWEVENT_CLOSE); }, +[] { App(SDL_QUIT); }}) {
        events = std::make_unique<engine::SdlEvents>(*window);
        push();
        Frame();
        EXPECT_TRUE(events->QuitRequested());
    }
}

TEST_F(SdlEventsTest, LeavingTheWindowPausesUntilItComesBackAndLiftsAHeldFinger) {
    struct Case {
        const char* name;
        void (*leave)();
        void (*comeBack)();
    };
    const Case cases[] = {
        {"focus", [] { Window(SDL_WINDOWEVENT_FOCUS_LOST); }, [] { Window(SDL_WINDOWEVENT_FOCUS_GAINED); }},
        {"minimised", [] { Window(SDL_WINDOWEVENT_MINIMIZED); }, [] { Window(SDL_WINDOWEVENT_RESTORED); }},
        {"background", [] { App(SDL_APP_WILLENTERBACKGROUND); }, [] { App(SDL_APP_DIDENTERFOREGROUND); }},
    };
    EXPECT_FALSE(events->ApplicationPaused());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
        Frame();
        c.leave();
        Frame();
        EXPECT_TRUE(events->ApplicationPaused());
        EXPECT_TRUE(input.PointerReleased());
        // The button let go while away does not lift the pointer twice; a new press goes down.
        Mouse(SDL_MOUSEBUTTONUP, 270, 480);
        c.comeBack();
        Frame();
        EXPECT_FALSE(events->ApplicationPaused());
        EXPECT_FALSE(input.PointerReleased());
        Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
        Frame();
        EXPECT_TRUE(input.PointerPressed());
        Mouse(SDL_MOUSEBUTTONUP, 270, 480);
        Frame();
    }
    // Paused for two reasons, it resumes only when both are gone.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_TRUE(events->ApplicationPaused());
    Window(SDL_WINDOWEVENT_RESTORED);
    Frame();
    EXPECT_FALSE(events->ApplicationPaused());
}

}  // namespace
