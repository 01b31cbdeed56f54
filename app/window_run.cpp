/*
 * Drives the session from a drawing surface and its events. Each frame fits the logical screen to
 * the surface, takes the events, steps the session, draws, hands the picture to whoever wants it
 * and presents. The optional renderer doubles as state: while it is empty the world stays paused,
 * which keeps Frame() from drawing without it.
 */
#include "app/window_run.h"

#include "app/quit_signal.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/screen_capture.h"
#include "game/scenes/screenshot_key.h"

namespace {
// How long a paused loop sleeps between looks at a quit signal.
constexpr int kPausedWaitMilliseconds = 100;
}  // namespace

// The fallback DPI is read here, before the first FitScreen() overwrites the input's own value.
WindowRun::WindowRun(GameSession& session, engine::DrawSurface& surface, engine::PlatformEvents& events,
                     const CommandLine& options)
    : m_session(session),
      m_surface(surface),
      m_events(events),
      m_clock(options.fixedStep, session.GetWorld().Config().deltaTime),
      m_capture(options.captureDir, options.captureFrames),
      m_renderer(std::in_place),
      m_fallbackDpi(session.GetWorld().GetInput().Dpi()) {
    session.GetWorld().GetScreenCapture().SetDrawnByBackend(true);
    AddScreenShotKey(session.GetWorld());
    m_renderer->UploadOnlyWhatNextFrameShows();
    m_rendererMilliseconds = m_start.Lap();
}

WindowRun::~WindowRun() { m_session.GetWorld().GetScreenCapture().SetDrawnByBackend(false); }

// Worked out anew at each call, since the surface may have changed size; a DPI of 0 or less gives
// way to the one the input started with.
engine::Letterbox WindowRun::FitScreen() {
    const engine::Letterbox letterbox({kScreenWidth, kScreenHeight}, m_surface.DrawableSize(), m_surface.SafeArea());
    const float dpi = letterbox.LogicalDpi(m_surface.Dpi());
    m_session.GetWorld().GetInput().SetScreen(kScreenWidth, kScreenHeight, dpi > 0.0f ? dpi : m_fallbackDpi);
    return letterbox;
}

bool WindowRun::TakeEvents() { return TakeEvents(FitScreen()); }

bool WindowRun::TakeEvents(const engine::Letterbox& letterbox) {
    engine::World& world = m_session.GetWorld();
    m_events.Pump(world.GetInput(), letterbox);
    // Quitting is checked before the pause, so a paused game can still be ended.
    if (m_events.QuitRequested() || QuitSignalled()) {
        m_session.Quit();
        return false;
    }
    const bool paused = m_events.ApplicationPaused() || !m_renderer;
    // The time away is no frame time.
    if (world.ApplicationPaused() && !paused) m_clock.Restart();
    world.SetApplicationPaused(paused);
    return true;
}

bool WindowRun::Frame() {
    // One letterbox serves both the events and the drawing, so touches and picture agree within a
    // frame.
    const engine::Letterbox letterbox = FitScreen();
    if (!TakeEvents(letterbox)) return false;
    engine::World& world = m_session.GetWorld();
    // A paused pass still returns true: the run is not over, and the caller decides how to wait.
    if (world.ApplicationPaused()) return true;
    if (!m_renderer->Valid()) {
        engine::Log::Error("The game cannot draw: {0}", m_renderer->Problem());
        world.RequestQuit(1);
        return false;
    }

    // The answer is kept until the end, so that the run's last frame is also drawn, captured and
    // shown.
    const bool goesOn = m_session.StepFrame(m_clock.NextFrame());
    m_renderer->RenderFrame(world, letterbox.Viewport(), letterbox.SceneViewport(), m_surface.DrawableSize());
    // Read back before presenting, as a buffer swap may leave the drawn buffer's content
    // undefined.
    HandOverPicture();
    m_surface.Present();
    m_renderer->FrameShown();
    if (!m_firstFrameShown) {
        // Drawn to the last pixel, so that the line tells when the game first showed itself.
        m_renderer->Finish();
        engine::Log::Info("{0}: the renderer made in {1:.1f} ms, the frame drawn and shown in {2:.1f} ms", kFirstFrameShown,
                          m_rendererMilliseconds, m_start.Lap());
        m_firstFrameShown = true;
    }
    if (!m_surface.PresentWaited()) m_clock.Pace(m_surface.RefreshPeriod());
    return goesOn;
}

void WindowRun::HandOverPicture() {
    engine::World& world = m_session.GetWorld();
    const int frame = world.GetTime().frameCount;
    engine::ScreenCapture& screen = world.GetScreenCapture();
    // Reading pixels back is costly, so a frame that neither the capture nor a screenshot wants
    // skips it.
    if (!m_capture.Wants(frame) && !screen.Wanted()) return;
    const engine::Texture2D picture = m_renderer->ReadViewport();
    if (m_capture.Wants(frame)) m_capture.Write(frame, picture);
    screen.FrameDrawn(picture);
}

// The time limit matters because a quit signal only sets a flag and need not arrive as an event.
void WindowRun::WaitWhilePaused() { m_events.WaitForEvent(kPausedWaitMilliseconds); }
