#include "app/command_line.h"

#include <charconv>
#include <cstdlib>

namespace {

template <class Int>
bool ParseNumber(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::string Usage() {
    return "usage: cooking-runner [--headless] [--sound] [--autoplay=perfect|miss|random] [--levels N]\n"
           "                      [--frames N] [--seed S] [--data-dir DIR] [--assets DIR] [--baked DIR]\n"
           "                      [--report=jsonl]\n"
           "  --headless       run without a window, sound or real input, at a fixed 1/60 s step\n"
           "  --sound          with --headless: play the sound through the sound card, one frame\n"
           "                   each 1/60 s of real time\n"
           "  --autoplay=MODE  a bot plays: perfect takes every right pickup, miss takes exactly one\n"
           "                   wrong pickup, random picks sides at random\n"
           "  --levels N       levels to play, then exit\n"
           "  --frames N       frames to run at most (default: until the levels are played)\n"
           "  --report=jsonl   one JSON object per finished level on standard output\n"
           "  --seed S         seed of the game's random draws (default 1)\n"
           "  --data-dir DIR   where preferences and logs are kept\n"
           "                   (default $XDG_DATA_HOME/cooking-runner or ~/.local/share/cooking-runner)\n"
           "  --assets DIR     the game's resources (default: the project's assets/)\n"
           "  --baked DIR      sprite pages and glyphs baked from them (default: the build's, in a window)\n"
           "  --help           show this message\n";
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/cooking-runner";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/cooking-runner";
    return ".cooking-runner";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasValue = false;
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        const auto takeValue = [&]() -> bool {
            if (hasValue) return true;
            // The next option is not this one's value: "--data-dir --headless" lacks a folder.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return false;
            value = args[++i];
            return true;
        };
        if (arg == "--headless" && !hasValue) {
            options.headless = true;
        } else if (arg == "--sound" && !hasValue) {
            options.sound = true;
        } else if (arg == "--help" && !hasValue) {
            options.help = true;
        } else if (arg == "--autoplay") {
            if (!takeValue()) return {std::nullopt, "--autoplay needs perfect, miss or random"};
            if (value == "perfect") options.autoplay = AutoplayMode::Perfect;
            else if (value == "miss") options.autoplay = AutoplayMode::Miss;
            else if (value == "random") options.autoplay = AutoplayMode::Random;
            else return {std::nullopt, "--autoplay needs perfect, miss or random, not " + value};
        } else if (arg == "--levels") {
            if (!takeValue() || !ParseNumber(value, options.levels) || options.levels < 1)
                return {std::nullopt, "--levels needs a whole number of levels, 1 or more"};
        } else if (arg == "--report") {
            if (!hasValue || value != "jsonl") return {std::nullopt, "--report takes one format: --report=jsonl"};
            options.reportJsonl = true;
        } else if (arg == "--frames") {
            if (!takeValue() || !ParseNumber(value, options.frames) || options.frames < 0)
                return {std::nullopt, "--frames needs a whole number of frames, 0 or more"};
        } else if (arg == "--seed") {
            if (!takeValue() || !ParseNumber(value, options.seed))
                return {std::nullopt, "--seed needs a whole number from 0 to 4294967295"};
        } else if (arg == "--data-dir") {
            if (!takeValue() || value.empty()) return {std::nullopt, "--data-dir needs a folder"};
            options.dataDir = value;
        } else if (arg == "--assets") {
            if (!takeValue() || value.empty()) return {std::nullopt, "--assets needs a folder"};
            options.assetsDir = value;
        } else if (arg == "--baked") {
            if (!takeValue() || value.empty()) return {std::nullopt, "--baked needs a folder"};
            options.bakedDir = value;
        } else {
            return {std::nullopt, "unknown option: " + args[i]};
        }
    }
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (!options.headless && !options.help) return {std::nullopt, "this build has no window yet: run it with --headless"};
    return {options, {}};
}
