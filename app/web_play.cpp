// The game in the page's canvas: WebGL 2 through the same renderer, the page's touches, mouse and
// keys, one frame of the window run on each of the browser's animation frames.
#include "app/game_session.h"
#include "app/window_play.h"
#include "app/window_run.h"
#include "engine/platform/web_canvas.h"
#include "engine/platform/web_events.h"
#include "engine/platform/web_frames.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Everything the page's frames need, until the run is over.
struct PagePlay {
    std::unique_ptr<engine::WebCanvas> canvas;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::WebEvents> events;
    std::unique_ptr<WindowRun> run;
};

bool PlayFrame(PagePlay& page) {
    // Lost, but the browser has not said so yet: nothing of the old renderer draws.
    if (page.canvas->ContextLost()) page.run->LoseRenderer();
    return page.run->Frame();
}

}  // namespace

std::optional<int> PlayInWindow(const CommandLine& options, std::ostream& report) {
    constexpr const char* kCanvas = "#canvas";
    // Under node: no page to play on.
    if (!engine::WebCanvas::OnPage(kCanvas)) {
        std::fputs("cooking-runner: no page to draw on\n", stderr);
        return std::nullopt;
    }
    std::string error;
    auto page = std::make_unique<PagePlay>();
    page->canvas = engine::WebCanvas::Open(kCanvas, {WindowRun::kScreenWidth, WindowRun::kScreenHeight}, error);
    if (page->canvas) page->session = GameSession::Start(options, report, error);
    if (!page->session) {
        std::fprintf(stderr, "cooking-runner: %s\n", error.c_str());
        return 1;
    }
    page->events = std::make_unique<engine::WebEvents>(*page->canvas);
    page->run = std::make_unique<WindowRun>(*page->session, *page->canvas, *page->events, options);
    // Hidden, the page gets no frames: the game pauses (and saves) as the page goes.
    page->events->SetVisibilityListener([run = page->run.get()] { run->TakeEvents(); });
    // The renderer goes the moment the context is lost (a hidden page gets no frames to notice
    // it in) and comes back made anew with the context; the run holds in between.
    page->canvas->SetContextListener([run = page->run.get()](bool lost) {
        if (lost) {
            run->LoseRenderer();
        } else {
            run->RestoreRenderer();
        }
    });
    // main() returns at once; the run is over when a frame says so.
    PagePlay* playing = page.release();
    engine::RunOnAnimationFrames([playing] { return PlayFrame(*playing); },
                                 [playing] {
                                     const int status = playing->session->Finish();
                                     delete playing;
                                     std::exit(status);
                                 });
    return 0;
}
