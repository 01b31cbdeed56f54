#include "app/game_app.h"

#include "app/frame_pacer.h"
#include "app/game_session.h"
#include "app/quit_signal.h"
#include "app/window_play.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web_storage.h"
#endif

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Generous: a level takes well under a minute of game time.
constexpr int kFramesPerLevelLimit = 60 * 120;

int RunHeadless(const CommandLine& options, std::ostream& report) {
    std::string error;
    const std::unique_ptr<GameSession> session = GameSession::Start(options, report, error);
    if (!session) {
        std::fprintf(stderr, "cooking-runner: %s\n", error.c_str());
        return 1;
    }
    const float frameTime = session->GetWorld().Config().deltaTime;
    // A headless run with sound goes in real time, so that the sound keeps to the frames.
    std::optional<FramePacer> pacer;
    if (options.sound) pacer.emplace(frameTime);
    while (true) {
        if (pacer) pacer->WaitForFrame(session->Frames() + 1);
        if (!session->StepFrame(frameTime)) break;
        if (QuitSignalled()) {
            session->Quit();
            break;
        }
    }
    return session->Finish();
}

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
    // The page's data folder lives in the browser's storage too.
    engine::KeepDataInBrowserStorage();
#endif
    if (options.headless) return RunHeadless(options, report);
    if (const std::optional<int> status = PlayInWindow(options, report)) return *status;
    std::fputs("cooking-runner: playing the headless demo instead\n", stderr);
    return RunHeadless(HeadlessDemo(options), report);
}
