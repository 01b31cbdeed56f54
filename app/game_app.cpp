#include "app/game_app.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <cstdio>
#include <filesystem>

#ifndef COOKING_DEFAULT_ASSETS
#define COOKING_DEFAULT_ASSETS "assets"
#endif

int RunGame(const CommandLine& options) {
    engine::WorldConfig config;
    config.assetsDir = options.assetsDir.empty() ? COOKING_DEFAULT_ASSETS : options.assetsDir;
    config.dataDir = options.dataDir;
    config.seed = options.seed;
    std::error_code error;
    if (!std::filesystem::is_directory(config.assetsDir, error)) {
        std::fprintf(stderr, "cooking-runner: the assets folder %s does not exist\n", config.assetsDir.c_str());
        return 1;
    }
    engine::World world(config);
    if (!world.GetPrefs().Usable()) {
        std::fprintf(stderr, "cooking-runner: cannot use the data folder %s; progress could not be kept\n",
                     options.dataDir.c_str());
        return 1;
    }
    world.StepFrames(options.frames);
    engine::Log::Info("Ran {0} frames", options.frames);
    return 0;
}
