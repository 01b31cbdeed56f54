// One perfect level after another, headless, frame by frame, beside the cost of an empty
// frame of the engine in the same run. The level's frame is reported in its two parts: the
// world's own step and the bot's look at the screen before it.

#include "app/autoplay_bot.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/shuffle_utility.h"
#include "game/level/main_game_mgr.h"
#include "game/scenes/game_content.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;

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
        Clock::duration botTime{}, worldTime{};
        for (auto _ : state) {
            const Clock::time_point start = Clock::now();
            bot.BeforeFrame(world);
            const Clock::time_point botDone = Clock::now();
            world.Step();
            worldTime += Clock::now() - botDone;
            botTime += botDone - start;
        }
        const auto perFrame = [&state](Clock::duration total) {
            return benchmark::Counter(std::chrono::duration<double>(total).count(), benchmark::Counter::kAvgIterations);
        };
        state.counters["levels"] = world.SceneLoadCount() - loadsBefore;
        state.counters["world_s"] = perFrame(worldTime);
        state.counters["bot_s"] = perFrame(botTime);
        state.counters["bot_share"] =
            std::chrono::duration<double>(botTime).count() / std::chrono::duration<double>(botTime + worldTime).count();
    }
    std::filesystem::remove_all(data);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_PerfectLevelFrame)->Iterations(60 * 60);

}  // namespace
