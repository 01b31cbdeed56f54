#pragma once
// The game's command line: parsed into options, or a usage error.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class AutoplayMode { None, Perfect, Miss, Random };

inline constexpr uint32_t kHeadlessSeed = 1;

struct CommandLine {
    bool headless = false;
    bool sound = false;  // headless: play through the sound card, in real time
    // The window: 0 × 0 picks a 9:16 size that fits the display.
    int windowWidth = 0;
    int windowHeight = 0;
    bool fullscreen = false;
    bool fixedStep = false;  // every windowed frame is the headless 1/60 s
    std::string captureDir;
    std::vector<int> captureFrames;  // ascending, each once
    int frames = 0;  // 0: run until the levels are played
    AutoplayMode autoplay = AutoplayMode::None;
    int levels = 0;  // 0: as many as the frames allow
    int levelNumber = 0;  // 0: the stored level number
    bool reportJsonl = false;
    // Absent: kHeadlessSeed headless, so a run repeats; a fresh draw in a window, so each launch
    // plays a new game.
    std::optional<uint32_t> seed;
    std::string dataDir;  // empty: the user's data folder
    std::string assetsDir;
    std::string bakedDir;  // empty: the build's baked art in a window, none headless
    bool help = false;
};

struct CommandLineResult {
    std::optional<CommandLine> options;
    std::string error;  // set when options is empty
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
// $XDG_DATA_HOME/cooking-runner, else ~/.local/share/cooking-runner.
std::string DefaultDataDir();
