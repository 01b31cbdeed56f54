/*
 * Turns the argument list into a filled set of options or a single error message. Each argument is
 * split at its equals sign, matched against the known options and, where it needs a value, checked
 * by a strict number, size or list parser. The first fault ends the parsing. Rules that span
 * several options, and the default data folder, wait until the whole list has been read, so the
 * order of options does not matter to them.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

// Accepts text only if the whole of it is a number that fits Int. Leftover characters ("12a"),
// blanks, a leading plus and an empty string fail, as does a minus sign for an unsigned type.
// After a failure such as "12a", out may already hold 12, so callers must go by the result.
template <class Int>
bool ParseNumber(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// "540x960": both sides whole numbers of pixels from 1 to 16384.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first x, so "540x960x2" fails on its second part, "960x2". The sides may have
    // been written even when the result is false; ParseCommandLine then drops the options
    // altogether.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto inRange = [](int side) { return side >= 1 && side <= 16384; };
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && inRange(width) &&
           inRange(height);
}

// "1,30,600": frame numbers from 1 up, kept ascending and each once.
bool ParseFrameList(const std::string& text, std::vector<int>& frames) {
    frames.clear();
    size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        int frame = 0;
        // Without a further comma the count is huge and substr stops at the end of the text. A
        // trailing comma, as in "1,", leaves an empty last piece, which ParseNumber refuses, so a
        // list that passes is never empty.
        if (!ParseNumber(text.substr(start, comma - start), frame) || frame < 1) return false;
        frames.push_back(frame);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // unique drops only neighbouring repeats, so the sort has to come first: "30,1,30" becomes 1,
    // 30. FrameCapture's binary search needs this order too.
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return true;
}

// The largest count --levels and --frames take.
const std::string kCountMax = std::to_string(std::numeric_limits<int>::max());

}  // namespace

std::string Usage() {
    return "usage: cooking-runner [--headless] [--sound] [--window WxH] [--fullscreen] [--fixed-step]\n"
           "                      [--capture-dir DIR --capture-frames N,M,...]\n"
           "                      [--autoplay=perfect|miss|random] [--levels N] [--level N] [--frames N]\n"
           "                      [--seed S] [--data-dir DIR] [--assets DIR] [--baked DIR] [--report=jsonl]\n"
           "  --headless       run without a window, sound or real input, at a fixed 1/60 s step\n"
           "  --sound          with --headless: play the sound through the sound card, one frame\n"
           "                   each 1/60 s of real time\n"
           "  --window WxH     the window's size in pixels (default: 9:16 in 85% of the display)\n"
           "  --fullscreen     fill the display\n"
           "  --fixed-step     every frame advances the game 1/60 s, whatever the clock says\n"
           "  --capture-dir DIR          where captured frames go\n"
           "  --capture-frames N,M,...   write the finished frames N, M, ... as DIR/frame-N.png\n"
           "  --autoplay=MODE  a bot plays: perfect takes every right pickup, miss takes exactly one\n"
           "                   wrong pickup, random picks sides at random\n"
           "  --levels N       levels to play, then exit\n"
           "  --level N        start at level number N (stored as the player's level)\n"
           "  --frames N       frames to run at most (default: until the levels are played)\n"
           "  --report=jsonl   one JSON object per finished level on standard output\n"
           "  --seed S         seed of the game's random draws (default: 1 headless, a fresh one\n"
           "                   in a window, written to the log)\n"
           "  --data-dir DIR   where preferences and logs are kept\n"
           "                   (default $XDG_DATA_HOME/cooking-runner or ~/.local/share/cooking-runner)\n"
           "  --assets DIR     the game's resources (default: the project's assets/)\n"
           "  --baked DIR      sprite pages and glyphs baked from them (default: the build's, in a window)\n"
           "  --help           show this message\n";
}

// A variable that is set but empty counts as unset. With neither variable the folder is relative
// to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/cooking-runner";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/cooking-runner";
    return ".cooking-runner";
}

// An option given twice keeps its last value, and the default data folder is filled in only on
// success. Asking for help does not stop the parsing, so a bad option after it is still an error.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasValue = false;
        // Splits at the first equals sign, so "--data-dir=a=b" gives the value "a=b". hasValue
        // tells an empty value from none at all: "--data-dir=" is refused and does not swallow the
        // argument after it.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        const auto takeValue = [&]() -> bool {
            if (hasValue) return true;
            // The next option is not this one's value: "--data-dir --headless" lacks a folder.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return false;
            // Moves the loop's own index on, so the value is not read again as an option. A value
            // with a single dash gets this far: "--seed -5" is taken here and then refused by
            // ParseNumber.
            value = args[++i];
            return true;
        };
        // A switch takes no value: "--headless=1" matches no branch and ends as an unknown option.
        if (arg == "--headless" && !hasValue) {
            options.headless = true;
        } else if (arg == "--sound" && !hasValue) {
            options.sound = true;
        } else if (arg == "--fullscreen" && !hasValue) {
            options.fullscreen = true;
        } else if (arg == "--fixed-step" && !hasValue) {
            options.fixedStep = true;
        } else if (arg == "--window") {
            if (!takeValue() || !ParseWindowSize(value, options.windowWidth, options.windowHeight))
                return {std::nullopt, "--window needs a size such as 540x960"};
        } else if (arg == "--capture-dir") {
            if (!takeValue() || value.empty()) return {std::nullopt, "--capture-dir needs a folder"};
            options.captureDir = value;
        } else if (arg == "--capture-frames") {
            if (!takeValue() || !ParseFrameList(value, options.captureFrames))
                return {std::nullopt, "--capture-frames needs frame numbers from 1 up, such as 1,60,600"};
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
                return {std::nullopt, "--levels needs a whole number of levels from 1 to " + kCountMax};
        } else if (arg == "--level") {
            if (!takeValue() || !ParseNumber(value, options.levelNumber) || options.levelNumber < 1)
                return {std::nullopt, "--level needs a whole level number from 1 to " + kCountMax};
        } else if (arg == "--report") {
            // Unlike the other options with a value, this one needs the equals sign: "--report
            // jsonl" is refused.
            if (!hasValue || value != "jsonl") return {std::nullopt, "--report takes one format: --report=jsonl"};
            options.reportJsonl = true;
        } else if (arg == "--frames") {
            // Zero is allowed here, unlike for the level options, and means the same as leaving
            // the option out.
            if (!takeValue() || !ParseNumber(value, options.frames) || options.frames < 0)
                return {std::nullopt, "--frames needs a whole number of frames from 0 to " + kCountMax};
        } else if (arg == "--seed") {
            // Parsed into a local first, so options.seed stays absent unless a number was given; a
            // seed of 0 is thus a real choice and not a missing one.
            uint32_t seed = 0;
            if (!takeValue() || !ParseNumber(value, seed))
                return {std::nullopt, "--seed needs a whole number from 0 to 4294967295"};
            options.seed = seed;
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
            // Quotes the argument as typed, including any part after the equals sign that was cut
            // from arg.
            return {std::nullopt, "unknown option: " + args[i]};
        }
    }
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    // True when exactly one of the two was given. Emptiness can stand for absence because neither
    // option accepts an empty value.
    if (options.captureDir.empty() != options.captureFrames.empty())
        return {std::nullopt, "--capture-dir and --capture-frames go together"};
    // Checking the width alone is enough, since a size that was accepted has both sides at 1 or
    // more.
    if (options.headless && (options.windowWidth > 0 || options.fullscreen || !options.captureDir.empty()))
        return {std::nullopt, "--window, --fullscreen and captures need the window: leave out --headless"};
    return {options, {}};
}
