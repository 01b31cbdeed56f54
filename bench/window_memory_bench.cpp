// The memory of a drawn window run: the resident and the peak resident set of a seeded bot run
// at 1080 x 1920 with a fixed step in an offscreen window (Mesa's software GL), at frames 1,
// 600 and 3,000, beside a bare window of the same size whose renderer draws an empty world (the
// GL context, the driver and its frames, nothing of the game). Each runs in a child process of
// its own, so neither's peak counts in the other's. Counters in MB.

#include "app/command_line.h"
#include "app/game_session.h"
#include "app/window_run.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/renderer.h"
#include "game/level/main_game_mgr.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr std::array<int, 3> kFrames{1, 600, 3000};

// VmRSS and VmHWM of this process in MB.
std::array<double, 2> ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::array<double, 2> sizes{};
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        double kilobytes = 0.0;
        fields >> name >> kilobytes;
        if (name == "VmRSS:") sizes[0] = kilobytes / 1024.0;
        if (name == "VmHWM:") sizes[1] = kilobytes / 1024.0;
    }
    return sizes;
}

// Runs `frame` (true: go on) in a child process, measuring after frames kFrames; the sizes
// come back through a pipe, the resident and the peak at each.
bool MeasureInChild(const std::function<bool()>& frame, std::array<double, 6>& sizes) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::array<double, 6> measured{};
        size_t next = 0;
        for (int number = 1; next < kFrames.size() && frame(); ++number)
            if (number == kFrames[next]) {
                const auto [resident, peak] = ResidentMegabytes();
                measured[2 * next] = resident;
                measured[2 * next + 1] = peak;
                ++next;
            }
        const bool complete = next == kFrames.size();
        if (complete) (void)!write(pipeEnds[1], measured.data(), sizeof(measured));
        _exit(complete ? 0 : 1);
    }
    close(pipeEnds[1]);
    const bool read = ::read(pipeEnds[0], sizes.data(), sizeof(sizes)) == static_cast<ssize_t>(sizeof(sizes));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Report(benchmark::State& state, const std::array<double, 6>& sizes) {
    for (size_t i = 0; i < kFrames.size(); ++i) {
        const std::string frame = std::to_string(kFrames[i]);
        state.counters["rss_" + frame] = sizes[2 * i];
        state.counters["peak_" + frame] = sizes[2 * i + 1];
    }
}

std::unique_ptr<engine::GlWindow> OpenWindow(std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return engine::GlWindow::Open({.title = "memory bench", .width = kWidth, .height = kHeight}, error);
}

void BM_BareWindow(benchmark::State& state) {
    std::array<double, 6> sizes{};
    for (auto _ : state) {
        const bool measured = MeasureInChild(
            [] {
                static std::string error;
                static const std::unique_ptr<engine::GlWindow> window = OpenWindow(error);
                static engine::World world;
                static engine::Renderer renderer;
                if (!window) return false;
                renderer.RenderFrame(world, {0, 0, kWidth, kHeight});
                window->Present();
                renderer.FrameShown();
                return true;
            },
            sizes);
        if (!measured) state.SkipWithError("the bare window did not run");
    }
    Report(state, sizes);
}
BENCHMARK(BM_BareWindow)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DrawnWindowRun(benchmark::State& state) {
    std::array<double, 6> sizes{};
    for (auto _ : state) {
        const bool measured = MeasureInChild(
            [] {
                static const std::filesystem::path data = std::filesystem::temp_directory_path() / "cooking_memory_bench";
                static std::string error;
                static const std::unique_ptr<engine::GlWindow> window = OpenWindow(error);
                static std::ostringstream report;
                static const CommandLine options = [] {
                    std::filesystem::remove_all(data);
                    engine::Log::SetConsoleEnabled(false);
                    return ParseCommandLine({"--fixed-step", "--autoplay=perfect", "--seed", "3", "--levels", "200",
                                             "--data-dir", data.string(), "--baked", COOKING_DEFAULT_BAKED,
                                             "--assets", COOKING_BENCH_ASSETS})
                        .options.value_or(CommandLine{});
                }();
                static const std::unique_ptr<GameSession> session = GameSession::Start(options, report, error);
                static std::unique_ptr<engine::SdlEvents> events;
                static std::unique_ptr<WindowRun> run;
                if (!window || !session) return false;
                if (!run) {
                    events = std::make_unique<engine::SdlEvents>(*window);
                    run = std::make_unique<WindowRun>(*session, *window, *events, options);
                }
                return run->Frame();
            },
            sizes);
        if (!measured) state.SkipWithError("the window run did not run");
    }
    Report(state, sizes);
}
BENCHMARK(BM_DrawnWindowRun)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
