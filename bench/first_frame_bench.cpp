// From exec to the first frame shown, offscreen (Mesa's software GL without a display): the game
// (`--frames 1`, its boot logo) beside a bare window that shows one cleared frame through the
// same window and renderer, each a fresh process. The counter is the median wall time of the
// runs in milliseconds; the ratio of the two is the game's own start-up cost.

#include "engine/core/world.h"
#include "engine/platform/gl_window.h"
#include "engine/render/renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kBareFlag = "--bare-first-frame";
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The reference: a window, a renderer and one cleared frame shown.
int ShowBareFrame() {
    std::string error;
    auto window = engine::GlWindow::Open({.title = "first frame", .width = kWidth, .height = kHeight, .vsync = false}, error);
    if (!window) return 1;
    engine::World world;
    engine::Renderer renderer;
    renderer.RenderFrame(world, {0, 0, kWidth, kHeight});
    window->Present();
    return 0;
}

// Wall time of one run of the program with its arguments, in milliseconds; negative when it
// failed.
double TimeRun(const std::vector<std::string>& command) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The runs' own output would bury the table.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void MeasureRuns(benchmark::State& state, const std::vector<std::string>& command) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const double ms = TimeRun(command);
        if (ms < 0) {
            state.SkipWithError("the run failed");
            return;
        }
        milliseconds.push_back(ms);
    }
    std::nth_element(milliseconds.begin(), milliseconds.begin() + milliseconds.size() / 2, milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}

std::string g_self;

void BM_BareWindowFirstFrame(benchmark::State& state) { MeasureRuns(state, {g_self, kBareFlag}); }
BENCHMARK(BM_BareWindowFirstFrame)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameFirstFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("cooking_first_frame_" + std::to_string(getpid()));
    MeasureRuns(state, {COOKING_BINARY, "--frames", "1", "--fixed-step", "--window",
                        std::to_string(kWidth) + "x" + std::to_string(kHeight), "--data-dir", data.string()});
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameFirstFrame)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == kBareFlag) return ShowBareFrame();
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
