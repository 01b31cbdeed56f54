#include "app/game_app.h"

#include "app/frame_capture.h"
#include "app/frame_pacer.h"
#include "app/game_session.h"
#include "app/quit_signal.h"
#include "app/window_run.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/sdl_haptics.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// Generous: a level takes well under a minute of game time.
constexpr int kFramesPerLevelLimit = 60 * 120;

int Fail(const std::string& message) {
    std::fprintf(stderr, "cooking-runner: %s\n", message.c_str());
    return 1;
}

int RunHeadless(GameSession& session, const CommandLine& options) {
    const float frameTime = session.GetWorld().Config().deltaTime;
    // A headless run with sound goes in real time, so that the sound keeps to the frames.
    std::optional<FramePacer> pacer;
    if (options.sound) pacer.emplace(frameTime);
    while (true) {
        if (pacer) pacer->WaitForFrame(session.Frames() + 1);
        if (!session.StepFrame(frameTime)) break;
        if (QuitSignalled()) {
            session.Quit();
            break;
        }
    }
    return session.Finish();
}

#ifndef __EMSCRIPTEN__
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// The window, or nullptr with the reason on standard error.
std::unique_ptr<engine::GlWindow> OpenWindow(const CommandLine& options) {
    if (!HasDisplay()) {
        std::fputs("cooking-runner: no display (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset)\n", stderr);
        return nullptr;
    }
    std::string error;
    auto window = engine::GlWindow::Open(
        {.width = options.windowWidth, .height = options.windowHeight, .fullscreen = options.fullscreen}, error);
    if (!window) std::fprintf(stderr, "cooking-runner: %s\n", error.c_str());
    return window;
}

#endif

// Without a window the game plays the headless demo: the bot plays three levels unless the
// command line says otherwise.
CommandLine HeadlessDemo(CommandLine options) {
    options.headless = true;
    if (options.autoplay == AutoplayMode::None) options.autoplay = AutoplayMode::Perfect;
    if (options.levels == 0 && options.frames == 0) options.levels = 3;
    return options;
}

}  // namespace

long long FrameLimit(const CommandLine& options) {
    if (options.frames > 0) return options.frames;
    return kFramesPerLevelLimit * static_cast<long long>(std::max(options.levels, 1));
}

int RunGame(const CommandLine& options, std::ostream& report) {
    CatchQuitSignals();
#ifdef __EMSCRIPTEN__
    // The page plays the headless game: the SDL window is the desktop's.
    const CommandLine run = options.headless ? options : HeadlessDemo(options);
    std::string error;
    const std::unique_ptr<GameSession> session = GameSession::Start(run, report, error);
    if (!session) return Fail(error);
    return RunHeadless(*session, run);
#else
    std::unique_ptr<engine::GlWindow> window;
    CommandLine run = options;
    if (!options.headless) {
        window = OpenWindow(options);
        if (!window) {
            if (!options.captureDir.empty()) return Fail("frames cannot be captured without a window");
            std::fputs("cooking-runner: playing the headless demo instead\n", stderr);
            run = HeadlessDemo(options);
        }
    }
    std::string error;
    if (window && !FrameCapture(run.captureDir, run.captureFrames).Prepare(error)) return Fail(error);
    const std::unique_ptr<GameSession> session = GameSession::Start(run, report, error);
    if (!session) return Fail(error);
    if (!window) return RunHeadless(*session, run);
    // A pickup rumbles a haptic device or a game controller where one is connected.
    engine::Haptics::SetService(std::make_shared<engine::SdlHaptics>());
    const int status = RunInWindow(*session, *window, run);
    engine::Haptics::SetService(nullptr);
    return status;
#endif
}
