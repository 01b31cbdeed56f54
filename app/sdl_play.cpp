// The game in the desktop's window.
#include "app/frame_capture.h"
#include "app/game_session.h"
#include "app/start_timer.h"
#include "app/window_play.h"
#include "app/window_run.h"
#include "engine/core/log.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/sdl_events.h"
#include "engine/platform/sdl_haptics.h"
#include "engine/render/baked_page.h"
#include "engine/ui/ui_fonts.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The window, or nullptr with the reason on standard error. The glyph pages decode while its
// context is made.
std::unique_ptr<engine::GlWindow> OpenWindow(const CommandLine& options) {
    std::string error = engine::GlWindow::MissingDisplay();
    if (!error.empty()) {
        std::fprintf(stderr, "cooking-runner: %s\n", error.c_str());
        return nullptr;
    }
    auto window = engine::GlWindow::Open(
        {.width = options.windowWidth,
         .height = options.windowHeight,
         .fullscreen = options.fullscreen,
         .windowMade = [&options] { engine::UiFonts::ReadAhead(GameSession::BakedFolder(options)); }},
        error);
    if (!window) std::fprintf(stderr, "cooking-runner: %s\n", error.c_str());
    return window;
}

struct ReadsAheadDropped {
    ~ReadsAheadDropped() { engine::DropBakedPagesReadAhead(); }
};

int PlayFailed(const std::string& message) {
    std::fprintf(stderr, "cooking-runner: %s\n", message.c_str());
    return 1;
}

}  // namespace

std::optional<int> PlayInWindow(const CommandLine& options, std::ostream& report) {
    StartTimer start;
    // What no atlas took of the pages read ahead goes at the end.
    const ReadsAheadDropped dropped;
    const std::unique_ptr<engine::GlWindow> window = OpenWindow(options);
    if (!window) {
        if (!options.captureDir.empty()) return PlayFailed("frames cannot be captured without a window");
        return std::nullopt;
    }
    const double windowMilliseconds = start.Lap();
    std::string error;
    if (!FrameCapture(options.captureDir, options.captureFrames).Prepare(error)) return PlayFailed(error);
    const std::unique_ptr<GameSession> session = GameSession::Start(options, report, error);
    if (!session) return PlayFailed(error);
    engine::Log::Info("The window opened in {0:.1f} ms and the game started in {1:.1f} ms", windowMilliseconds, start.Lap());
    // A pickup rumbles a haptic device or a game controller where one is connected.
    engine::Haptics::SetService(std::make_shared<engine::SdlHaptics>());
    engine::SdlEvents events(*window);
    std::vector<int> unwritten;
    {
        WindowRun run(*session, *window, events, options);
        while (run.Frame())
            if (run.Paused()) run.WaitWhilePaused();
        // A player who quits leaves the later frames unplayed, not unwritten.
        const int lastFrame = session->GetWorld().GetTime().frameCount;
        unwritten = run.Capture().Unwritten(session->PlayerQuit() ? lastFrame : std::numeric_limits<int>::max());
    }
    engine::Haptics::SetService(nullptr);
    const int status = session->Finish();
    if (status != 0 || unwritten.empty()) return status;
    std::string frames;
    for (const int frame : unwritten) {
        if (!frames.empty()) frames += ',';
        frames += std::to_string(frame);
    }
    return PlayFailed("not every captured frame was written to " + options.captureDir + "; missing: " + frames);
}
