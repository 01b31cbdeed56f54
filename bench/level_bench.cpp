// One perfect level after another, headless, frame by frame, beside the cost of an empty
// frame of the engine in the same run.

#include "app/autoplay_bot.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/shuffle_utility.h"
#include "game/level/main_game_mgr.h"
#include "game/scenes/game_content.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_EmptyEngineFrame(benchmark::State& state) {
    engine::World world;
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_EmptyEngineFrame);

void BM_PerfectLevelFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    MainGameMgr::ResetProcessState();
    Kavo::Utils::ShuffleUtility::ResetForTests(1);
    const auto data = std::filesystem::temp_directory_path() / "cooking_level_bench";
    std::filesystem::remove_all(data);
    engine::WorldConfig config;
    config.assetsDir = COOKING_BENCH_ASSETS;
    config.dataDir = data;
    {
        engine::World world(config);
        RegisterGameContent(world);
        world.LoadSceneNow("MainGame");
        AutoplayBot bot(AutoplayMode::Perfect, 1);
        const int loadsBefore = world.SceneLoadCount();
        for (auto _ : state) {
            bot.BeforeFrame(world);
            world.Step();
        }
        state.counters["levels"] = world.SceneLoadCount() - loadsBefore;
    }
    std::filesystem::remove_all(data);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_PerfectLevelFrame)->Iterations(60 * 60);

}  // namespace
