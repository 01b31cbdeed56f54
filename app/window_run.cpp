#include "app/window_run.h"

#include "app/quit_signal.h"
#include "engine/input/input.h"
#include "engine/platform/letterbox.h"
#include "engine/render/screen_capture.h"
#include "game/scenes/screenshot_key.h"

namespace {
// How long a paused loop sleeps between looks at a quit signal.
constexpr int kPausedWaitMilliseconds = 100;
}  // namespace

WindowRun::WindowRun(GameSession& session, engine::GlWindow& window, const CommandLine& options)
    : m_session(session),
      m_window(window),
      m_events(window),
      m_clock(options.fixedStep, session.GetWorld().Config().deltaTime),
      m_capture(options.captureDir, options.captureFrames),
      m_fallbackDpi(session.GetWorld().GetInput().Dpi()) {
    session.GetWorld().GetScreenCapture().SetDrawnByBackend(true);
    AddScreenShotKey(session.GetWorld());
}

WindowRun::~WindowRun() { m_session.GetWorld().GetScreenCapture().SetDrawnByBackend(false); }

engine::Letterbox WindowRun::FitScreen() {
    const engine::Letterbox letterbox({kScreenWidth, kScreenHeight}, m_window.DrawableSize());
    const float dpi = letterbox.LogicalDpi(m_window.Dpi());
    m_session.GetWorld().GetInput().SetScreen(kScreenWidth, kScreenHeight, dpi > 0.0f ? dpi : m_fallbackDpi);
    return letterbox;
}

bool WindowRun::Frame() {
    engine::World& world = m_session.GetWorld();
    const engine::Letterbox letterbox = FitScreen();
    m_events.Pump(world.GetInput(), letterbox);
    if (m_events.QuitRequested() || QuitSignalled()) {
        m_session.Quit();
        return false;
    }
    const bool wasPaused = world.ApplicationPaused();
    world.SetApplicationPaused(m_events.ApplicationPaused());
    if (world.ApplicationPaused()) return true;
    if (wasPaused) m_clock.Restart();

    const bool goesOn = m_session.StepFrame(m_clock.NextFrame());
    m_window.ClearToBlack();
    m_renderer.RenderFrame(world, letterbox.Viewport());
    HandOverPicture();
    m_window.Present();
    if (!m_window.VsyncEnabled()) m_clock.Pace();
    return goesOn;
}

void WindowRun::HandOverPicture() {
    engine::World& world = m_session.GetWorld();
    const int frame = world.GetTime().frameCount;
    engine::ScreenCapture& screen = world.GetScreenCapture();
    if (!m_capture.Wants(frame) && !screen.Wanted()) return;
    const engine::Texture2D picture = m_renderer.ReadViewport();
    if (m_capture.Wants(frame)) m_capture.Write(frame, picture);
    screen.FrameDrawn(picture);
}

void WindowRun::WaitWhilePaused() { m_events.WaitForEvent(kPausedWaitMilliseconds); }

int RunInWindow(GameSession& session, engine::GlWindow& window, const CommandLine& options) {
    WindowRun run(session, window, options);
    while (run.Frame())
        if (run.Paused()) run.WaitWhilePaused();
    return session.Finish();
}
