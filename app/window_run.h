#pragma once
// WindowRun: the game in a window or a page's canvas, frame by frame: the system's events into
// the game's input, the application's pause and quit, one step of the measured (or fixed) frame
// time, the frame drawn into the letterboxed logical screen and shown. The drawn frame is the
// screen's picture: captures and the Space key's screenshots read it back. Without a GL context
// (a page's canvas can lose it) the run holds as a paused application does, until a renderer
// made anew on the next context draws again. A renderer whose shaders the driver rejects cannot
// draw: the run ends with the driver's message and exit status 1 rather than play on in black.

#include "app/command_line.h"
#include "app/frame_capture.h"
#include "app/frame_clock.h"
#include "app/game_session.h"
#include "app/start_timer.h"
#include "engine/platform/draw_surface.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/platform_events.h"
#include "engine/render/renderer.h"

#include <optional>

class WindowRun {
public:
    // The game's logical screen, whatever the window's size.
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;
    // The start of the log's line once the first frame is drawn and shown; it goes on with the
    // time the renderer took to make and the frame to draw and show.
    static constexpr const char* kFirstFrameShown = "The first frame is shown";

    WindowRun(GameSession& session, engine::DrawSurface& surface, engine::PlatformEvents& events,
              const CommandLine& options);
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    // One pass of the loop: the waiting events, then, unless the application is paused, one
    // frame of the game drawn and shown, no more than two frames ahead of the driver and, when
    // showing it did not wait for the display, paced to the display's refresh. False once the
    // run is over.
    bool Frame();
    // The waiting events into the game's input and the application's pause (game time and
    // sound stand still, the preferences are saved); false when the player quits.
    bool TakeEvents();
    bool Paused() const { return m_session.GetWorld().ApplicationPaused(); }
    // While paused: blocks until an event arrives or a short time has passed.
    void WaitWhilePaused();
    // The frames the command line asked to capture, and which of them were written.
    const FrameCapture& Capture() const { return m_capture; }
    // The GL context is lost: the renderer goes with every GL object it made (deleting them is
    // harmless then) and the run holds.
    void LoseRenderer() { m_renderer.reset(); }
    // A new context is current: a renderer made from scratch draws from the next frame on.
    void RestoreRenderer() { m_renderer.emplace(); }
    // The frames drawn that the driver has not finished.
    int FramesInFlight() const { return m_renderer ? m_renderer->FramesInFlight() : 0; }

private:
    engine::Letterbox FitScreen();
    bool TakeEvents(const engine::Letterbox& letterbox);
    // The drawn frame to the capture and to the screenshots that want it, read back once.
    void HandOverPicture();

    GameSession& m_session;
    engine::DrawSurface& m_surface;
    engine::PlatformEvents& m_events;
    FrameClock m_clock;
    FrameCapture m_capture;
    StartTimer m_start;  // made before the renderer
    std::optional<engine::Renderer> m_renderer;
    float m_fallbackDpi;
    bool m_firstFrameShown = false;
    double m_rendererMilliseconds = 0;
};
