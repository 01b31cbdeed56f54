// A frame of a level drawn at 1080 x 1920 with GLES 3 into an offscreen window (Mesa's software
// GL without a display), beside the same level's headless frame in the same run. The drawn
// frame waits for the GPU to finish; its counters are the median frame time in milliseconds,
// and the draw calls and triangles of a frame. The last drawn frame is kept as
// render_bench_level.png in the working folder.

#include "app/autoplay_bot.h"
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

void BM_DrawnLevelFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = engine::GlWindow::Open({.title = "render bench", .width = kScreenWidth, .height = kScreenHeight, .vsync = false}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    RunningLevel level;
    engine::Renderer renderer;
    std::vector<double> milliseconds;
    milliseconds.reserve(kMeasuredFrames);
    engine::FrameStats stats;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        level.Step();
        renderer.RenderFrame(level.World(), {0, 0, kScreenWidth, kScreenHeight});
        renderer.Finish();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        stats = renderer.LastFrameStats();
    }
    std::nth_element(milliseconds.begin(), milliseconds.begin() + milliseconds.size() / 2, milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    KeepPng(renderer.ReadViewport(), "render_bench_level.png");
}
BENCHMARK(BM_DrawnLevelFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
