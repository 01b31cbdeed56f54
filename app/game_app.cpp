#include "app/game_app.h"

#include "app/autoplay_bot.h"
#include "app/frame_pacer.h"
#include "app/level_report.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/shuffle_utility.h"
#include "game/scenes/game_content.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#ifndef COOKING_DEFAULT_ASSETS
#define COOKING_DEFAULT_ASSETS "assets"
#endif
#ifndef COOKING_DEFAULT_BAKED
#define COOKING_DEFAULT_BAKED "baked"
#endif

namespace {

// Generous: a level takes well under a minute of game time.
constexpr int kFramesPerLevelLimit = 60 * 120;

int Fail(const std::string& message) {
    std::fprintf(stderr, "cooking-runner: %s\n", message.c_str());
    return 1;
}

}  // namespace

long long FrameLimit(const CommandLine& options) {
    if (options.frames > 0) return options.frames;
    return kFramesPerLevelLimit * static_cast<long long>(std::max(options.levels, 1));
}

int RunGame(const CommandLine& options, std::ostream& report) {
    engine::WorldConfig config;
    config.assetsDir = options.assetsDir.empty() ? COOKING_DEFAULT_ASSETS : options.assetsDir;
    config.dataDir = options.dataDir;
    // Headless runs draw nothing, so they read no baked art unless asked to.
    config.bakedDir = !options.bakedDir.empty() ? options.bakedDir : options.headless ? "" : COOKING_DEFAULT_BAKED;
    config.seed = options.seed;
    std::error_code error;
    if (!std::filesystem::is_directory(config.assetsDir, error))
        return Fail("the assets folder " + config.assetsDir.string() + " does not exist");

    engine::World world(config);
    // The shuffles of the track draw from their own generator; the seed fixes them too.
    Kavo::Utils::ShuffleUtility::Rng().Seed(options.seed);
    if (!world.GetPrefs().Usable())
        return Fail("cannot use the data folder " + options.dataDir + "; progress could not be kept");
    const std::string logFile = (std::filesystem::path(options.dataDir) / "cooking-runner.log").string();
    if (!engine::Log::SetFile(logFile)) engine::Log::Warning("Cannot write the log file {0}; logging to the console only", logFile);
    // A window plays sound; headless only when asked, and then in real time, so that the
    // sound keeps to the frames.
    if (!options.headless || options.sound) world.GetAudio().SetBackend(engine::OpenSoundOutput());
    std::unique_ptr<FramePacer> pacer;
    if (options.headless && options.sound) pacer = std::make_unique<FramePacer>(config.deltaTime);
    RegisterGameContent(world);
    world.LoadSceneNow(kBootScene);

    std::unique_ptr<AutoplayBot> bot;
    if (options.autoplay != AutoplayMode::None) bot = std::make_unique<AutoplayBot>(options.autoplay, options.seed);
    LevelReport levels(report, options.reportJsonl);

    const long long frameLimit = FrameLimit(options);
    long long frame = 0;
    for (; frame < frameLimit; ++frame) {
        if (pacer) pacer->WaitForFrame(frame + 1);
        if (bot) bot->BeforeFrame(world);
        world.Step();
        if (world.QuitRequested()) break;
        if (options.levels > 0 && levels.LevelsFinished() >= options.levels) break;
        if (levels.WriteError() != 0) break;
    }
    engine::Log::SetFile({});
    if (world.QuitRequested() && world.QuitStatus() != 0) return Fail("the game stopped; see the log above");
    if (const std::string& failure = world.GetPrefs().SaveFailure(); !failure.empty())
        return Fail("progress was not saved: " + failure);
    // A reader that closed the pipe early has what it wanted; progress is stored already.
    if (levels.WriteError() == EPIPE) return 0;
    if (levels.WriteError() != 0) return Fail(std::string("cannot write the report: ") + std::strerror(levels.WriteError()));
    if (options.levels > 0 && levels.LevelsFinished() < options.levels)
        return Fail("only " + std::to_string(levels.LevelsFinished()) + " of " + std::to_string(options.levels) +
                    " levels finished within " + std::to_string(frame) + " frames");
    engine::Log::Info("Ran {0} frames, {1} levels finished", frame, levels.LevelsFinished());
    return 0;
}
