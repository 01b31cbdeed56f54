// A frame of a level drawn with GLES 3 into an offscreen window (Mesa's software GL without a
// display) at 540 x 960, 1080 x 1920 and 1440 x 2560, beside the floor reference of the same
// triangles (render_floor_reference.h) in the same iterations, and the same level's headless
// frame. A drawn frame is timed from the start of drawing until the GPU has finished; the
// counters are the median times in milliseconds of the frame and of the floor, their ratio, and
// the draw calls and triangles of a frame. The last drawn frame is kept as
// render_bench_level_<width>.png in the working folder, and the floor's drawing of it as
// render_bench_floor_<width>.png.

#include "app/autoplay_bot.h"
#include "bench/render_floor_reference.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/gl_window.h"
#include "engine/render/renderer.h"
#include "game/core/shuffle_utility.h"
#include "game/level/main_game_mgr.h"
#include "game/scenes/game_content.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
// Into the level: the start screen tapped, the chef running among the door pairs.
constexpr int kFramesBeforeMeasuring = 240;
constexpr int kMeasuredFrames = 600;

// A level running in a fresh world, played by the perfect bot.
class RunningLevel {
public:
    RunningLevel() : m_data(std::filesystem::temp_directory_path() / "cooking_render_bench") {
        engine::Log::SetConsoleEnabled(false);
        MainGameMgr::ResetProcessState();
        Kavo::Utils::ShuffleUtility::ResetForTests(1);
        std::filesystem::remove_all(m_data);
        engine::WorldConfig config;
        config.assetsDir = COOKING_BENCH_ASSETS;
        config.dataDir = m_data;
        config.bakedDir = COOKING_DEFAULT_BAKED;
        m_world = std::make_unique<engine::World>(config);
        m_world->GetInput().SetScreen(kScreenWidth, kScreenHeight, 400.0f);
        RegisterGameContent(*m_world);
        m_world->LoadSceneNow("MainGame");
        for (int frame = 0; frame < kFramesBeforeMeasuring; ++frame) Step();
    }
    ~RunningLevel() {
        m_world.reset();
        std::filesystem::remove_all(m_data);
        engine::Log::SetConsoleEnabled(true);
    }

    void Step() {
        m_bot.BeforeFrame(*m_world);
        m_world->Step();
    }
    engine::World& World() { return *m_world; }

private:
    std::filesystem::path m_data;
    std::unique_ptr<engine::World> m_world;
    AutoplayBot m_bot{AutoplayMode::Perfect, 1};
};

void BM_HeadlessLevelFrame(benchmark::State& state) {
    RunningLevel level;
    for (auto _ : state) level.Step();
}
BENCHMARK(BM_HeadlessLevelFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

void KeepPng(const engine::Texture2D& frame, const char* path) {
    const std::vector<uint8_t> png = frame.EncodeToPNG();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

double Median(std::vector<double>& values) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Each iteration draws the level's next frame and then the floor reference of the same
// triangles, each until the GPU has finished, so both see the same load on the machine and the
// same moment of the level.
void BM_DrawnLevelFrame(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = engine::GlWindow::Open({.title = "render bench", .width = width, .height = height, .vsync = false}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    RunningLevel level;
    engine::Renderer renderer;
    FloorReference floor;
    std::vector<double> drawn;
    std::vector<double> reference;
    drawn.reserve(kMeasuredFrames);
    reference.reserve(kMeasuredFrames);
    engine::FrameStats stats;
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::time_point since) {
        return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    };
    for (auto _ : state) {
        level.Step();
        const Clock::time_point start = Clock::now();
        renderer.RenderFrame(level.World(), {0, 0, width, height});
        renderer.Finish();
        drawn.push_back(milliseconds(start));
        stats = renderer.LastFrameStats();
        // The reference of the triangles this frame drew, put in place before its clock starts.
        floor.Take(level.World());
        renderer.Finish();
        const Clock::time_point floorStart = Clock::now();
        floor.Draw(width, height);
        renderer.Finish();
        reference.push_back(milliseconds(floorStart));
    }
    state.counters["median_ms"] = Median(drawn);
    state.counters["floor_ms"] = Median(reference);
    state.counters["ratio"] = state.counters["median_ms"] / state.counters["floor_ms"];
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["floor_triangles"] = floor.Triangles();
    floor.Take(level.World());
    floor.Draw(width, height);
    KeepPng(renderer.ReadViewport(), ("render_bench_floor_" + std::to_string(width) + ".png").c_str());
    renderer.RenderFrame(level.World(), {0, 0, width, height});
    KeepPng(renderer.ReadViewport(), ("render_bench_level_" + std::to_string(width) + ".png").c_str());
}
BENCHMARK(BM_DrawnLevelFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Args({1440, 2560})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
