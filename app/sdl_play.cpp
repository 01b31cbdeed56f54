// The game in the desktop's window.
#include "app/frame_capture.h"
#include "app/game_session.h"
#include "app/window_play.h"
#include "app/window_run.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/sdl_events.h"
#include "engine/platform/sdl_haptics.h"

#include <cstdio>
#include <memory>

namespace {

// The window, or nullptr with the reason on standard error.
std::unique_ptr<engine::GlWindow> OpenWindow(const CommandLine& options) {
    std::string error = engine::GlWindow::MissingDisplay();
    if (!error.empty()) {
        std::fprintf(stderr, "cooking-runner: %s\n", error.c_str());
        return nullptr;
    }
    auto window = engine::GlWindow::Open(
        {.width = options.windowWidth, .height = options.windowHeight, .fullscreen = options.fullscreen}, error);
    if (!window) std::fprintf(stderr, "cooking-runner: %s\n", error.c_str());
    return window;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "cooking-runner: %s\n", message.c_str());
    return 1;
}

}  // namespace

std::optional<int> PlayInWindow(const CommandLine& options, std::ostream& report) {
    const std::unique_ptr<engine::GlWindow> window = OpenWindow(options);
    if (!window) {
        if (!options.captureDir.empty()) return Fail("frames cannot be captured without a window");
        return std::nullopt;
    }
    std::string error;
    if (!FrameCapture(options.captureDir, options.captureFrames).Prepare(error)) return Fail(error);
    const std::unique_ptr<GameSession> session = GameSession::Start(options, report, error);
    if (!session) return Fail(error);
    // A pickup rumbles a haptic device or a game controller where one is connected.
    engine::Haptics::SetService(std::make_shared<engine::SdlHaptics>());
    engine::SdlEvents events(*window);
    {
        WindowRun run(*session, *window, events, options);
        while (run.Frame())
            if (run.Paused()) run.WaitWhilePaused();
    }
    engine::Haptics::SetService(nullptr);
    return session->Finish();
}
