// A save of N preference keys, beside writing a file of the same text: the difference is the
// store's own cost of building the text. Both grow linearly with N (a save of 100,000 keys
// once took seconds when each key was looked up in an ordered list).

#include "engine/core/prefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder() {
    const fs::path folder = fs::temp_directory_path() / "cooking_prefs_bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void FillPrefs(engine::Prefs& prefs, int keys) {
    for (int i = 0; i < keys; ++i) prefs.SetInt("key_" + std::to_string(i), i);
}

void BM_PrefsSave(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    engine::Prefs prefs(folder);
    FillPrefs(prefs, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(prefs.Save());
    state.SetComplexityN(state.range(0));
    fs::remove_all(folder);
}
BENCHMARK(BM_PrefsSave)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// Reference: the same text, already made, written and renamed, neither flushed to disk.
void BM_WriteTheSameText(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    {
        engine::Prefs prefs(folder);
        FillPrefs(prefs, static_cast<int>(state.range(0)));
        prefs.Save();
    }
    std::ifstream in(folder / engine::Prefs::kFileName);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    for (auto _ : state) {
        std::ofstream(folder / "copy.tmp", std::ios::binary) << text;
        fs::rename(folder / "copy.tmp", folder / "copy.json");
    }
    state.SetComplexityN(state.range(0));
    fs::remove_all(folder);
}
BENCHMARK(BM_WriteTheSameText)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
