// From exec to the first frame shown, offscreen (Mesa's software GL without a display): the game
// (its boot logo) beside a bare window that shows one cleared frame through the same window and
// renderer, each a fresh process. Both sides end at the same point: their first frame drawn to
// the last pixel and shown, when they write "The first frame is shown" to standard error; what
// follows (the game's exit saving its preferences and taking down its world) is not counted.
// The two run in turn, so that the machine's load moves both alike. The counters are medians of
// the runs in milliseconds, their ratio (the game's own start-up cost), the game's exec to exit
// beside them, the split of each side as its log tells it (before: exec to the window's opening
// begun; window; session: the game's start; renderer: its shaders; frame: the first frame drawn
// and shown), and the machine's load average over the last minute before and after.

#include "app/start_timer.h"
#include "app/window_run.h"
#include "engine/core/world.h"
#include "engine/platform/gl_window.h"
#include "engine/render/renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kBareFlag = "--bare-first-frame";
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The reference: a window, a renderer and one cleared frame, shown as the game shows its first,
// with the game's account of the stages (nothing to start between the window and the renderer).
int ShowBareFrame() {
    StartTimer start;
    std::string error;
    auto window = engine::GlWindow::Open({.title = "first frame", .width = kWidth, .height = kHeight, .vsync = false}, error);
    if (!window) return 1;
    std::fprintf(stderr, "[info] The window opened in %.1f ms and the game started in 0.0 ms\n", start.Lap());
    engine::World world;
    engine::Renderer renderer;
    const double rendererMs = start.Lap();
    renderer.RenderFrame(world, {0, 0, kWidth, kHeight});
    window->Present();
    renderer.FrameShown();
    renderer.Finish();
    std::fprintf(stderr, "[info] %s: the renderer made in %.1f ms, the frame drawn and shown in %.1f ms\n",
                 WindowRun::kFirstFrameShown, rendererMs, start.Lap());
    return 0;
}

// The stages of a start as the log tells them, in milliseconds; before the window: from exec
// to the window's opening begun (loading the program, reading its command line).
struct Split {
    double before = 0, window = 0, session = 0, renderer = 0, frame = 0;
};

struct Run {
    double shownMs = 0;
    double exitMs = 0;
    Split split;
};

// The number the log writes after these words; nothing when they are not there.
std::optional<double> NumberAfter(const std::string& said, std::string_view words) {
    const size_t at = said.find(words);
    if (at == std::string::npos) return std::nullopt;
    return std::strtod(said.c_str() + at + words.size(), nullptr);
}

std::optional<Split> SplitOf(const std::string& said, double shownMs) {
    const auto window = NumberAfter(said, "The window opened in ");
    const auto session = NumberAfter(said, "ms and the game started in ");
    const auto renderer = NumberAfter(said, "the renderer made in ");
    const auto frame = NumberAfter(said, "the frame drawn and shown in ");
    if (!window || !session || !renderer || !frame) return std::nullopt;
    return Split{shownMs - *window - *session - *renderer - *frame, *window, *session, *renderer, *frame};
}

double Since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// One run of the program with its arguments: the time to the first-frame line on its standard
// error and to its exit; nothing when it failed or never wrote the line.
std::optional<Run> TimeRun(const std::vector<std::string>& command) {
    int errors[2];
    if (pipe(errors) != 0) return std::nullopt;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The runs' own output would bury the table.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        std::vector<char*> argv;
        for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(errors[1]);
    const std::string_view mark = WindowRun::kFirstFrameShown;
    std::string said;
    std::optional<double> shown;
    char buffer[4096];
    for (ssize_t got; (got = read(errors[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // The line may arrive in pieces: only what could end a new mark is searched.
        const size_t from = said.size() > mark.size() ? said.size() - mark.size() : 0;
        said.append(buffer, static_cast<size_t>(got));
        if (!shown && said.find(mark, from) != std::string::npos) shown = Since(start);
    }
    close(errors[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !shown)
        return std::nullopt;
    const std::optional<Split> split = SplitOf(said, *shown);
    if (!split) return std::nullopt;
    return Run{*shown, Since(start), *split};
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double LoadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

std::string g_self;

void BM_FirstFrameShown(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("cooking_first_frame_" + std::to_string(getpid()));
    const std::vector<std::string> bare{g_self, kBareFlag};
    const std::vector<std::string> game{COOKING_BINARY, "--frames", "1", "--fixed-step", "--window",
                                        std::to_string(kWidth) + "x" + std::to_string(kHeight), "--data-dir", data.string()};
    state.counters["load_before"] = LoadAverage();
    std::vector<Run> bareRuns, gameRuns;
    for (auto _ : state) {
        const std::optional<Run> reference = TimeRun(bare);
        const std::optional<Run> played = TimeRun(game);
        if (!reference || !played) {
            state.SkipWithError("a run failed, never showed its first frame or did not tell its stages");
            break;
        }
        bareRuns.push_back(*reference);
        gameRuns.push_back(*played);
    }
    std::filesystem::remove_all(data);
    if (gameRuns.empty()) return;
    const auto median = [](const std::vector<Run>& runs, auto of) {
        std::vector<double> values;
        for (const Run& run : runs) values.push_back(of(run));
        return Median(std::move(values));
    };
    const auto shown = [](const Run& run) { return run.shownMs; };
    state.counters["bare_ms"] = median(bareRuns, shown);
    state.counters["game_ms"] = median(gameRuns, shown);
    state.counters["ratio"] = median(gameRuns, shown) / median(bareRuns, shown);
    state.counters["game_exit_ms"] = median(gameRuns, [](const Run& run) { return run.exitMs; });
    // The split, side by side: each stage's median on either side.
    for (const auto& [side, runs] : {std::pair{"bare", &bareRuns}, std::pair{"game", &gameRuns}}) {
        const std::string prefix = std::string(side) + "_";
        state.counters[prefix + "before"] = median(*runs, [](const Run& run) { return run.split.before; });
        state.counters[prefix + "window"] = median(*runs, [](const Run& run) { return run.split.window; });
        state.counters[prefix + "session"] = median(*runs, [](const Run& run) { return run.split.session; });
        state.counters[prefix + "renderer"] = median(*runs, [](const Run& run) { return run.split.renderer; });
        state.counters[prefix + "frame"] = median(*runs, [](const Run& run) { return run.split.frame; });
    }
    state.counters["load_after"] = LoadAverage();
}
// 25 pairs (about 5 s): with 9 the medians of one run moved by 5-10 ms on a busy machine.
BENCHMARK(BM_FirstFrameShown)->Iterations(25)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == kBareFlag) return ShowBareFrame();
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
