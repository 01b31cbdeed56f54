/*
 * Builds one run in a fixed order, steps it frame by frame and turns its end into an exit status.
 * Start() takes the data folder's lock, makes the world, loads the boot scene and then adds the
 * bot and the level report. StepFrame() moves that world and checks the reasons to end; Finish(),
 * called after the last frame, reads the same world, report and frame count to tell a clean end
 * from a failure.
 */
#include "app/game_session.h"

#include "app/game_app.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/log.h"
#include "game/core/shuffle_utility.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/scenes/game_content.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#ifndef COOKING_DEFAULT_ASSETS
#define COOKING_DEFAULT_ASSETS "assets"
#endif
#ifndef COOKING_DEFAULT_BAKED
#define COOKING_DEFAULT_BAKED "baked"
#endif

namespace {

// Gives back the exit status 1, so that a caller can print its reason and return in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "cooking-runner: %s\n", message.c_str());
    return 1;
}

// Headless runs repeat; a window run without a seed plays a new game at each launch.
bool DrawsFreshSeed(const CommandLine& options) { return !options.seed && !options.headless; }

uint32_t SeedOf(const CommandLine& options) {
    if (DrawsFreshSeed(options)) return std::random_device{}();
    return options.seed.value_or(kHeadlessSeed);
}

}  // namespace

std::filesystem::path GameSession::BakedFolder(const CommandLine& options) {
    // Headless runs draw nothing, so they read no baked art unless asked to.
    return !options.bakedDir.empty() ? options.bakedDir : options.headless ? "" : COOKING_DEFAULT_BAKED;
}

// Each early return drops the half-built session, which also gives up the folder lock if it was
// taken by then.
std::unique_ptr<GameSession> GameSession::Start(const CommandLine& options, std::ostream& report, std::string& error) {
    engine::WorldConfig config;
    config.assetsDir = options.assetsDir.empty() ? COOKING_DEFAULT_ASSETS : options.assetsDir;
    config.dataDir = options.dataDir;
    config.bakedDir = BakedFolder(options);
    // Drawn once and kept: the world, the shuffles, the bot and the logged --seed must share one
    // number, and a second call could draw another.
    config.seed = SeedOf(options);
    std::error_code exists;
    // With the error code passed in, a path that cannot be examined counts as no folder instead of
    // throwing.
    if (!std::filesystem::is_directory(config.assetsDir, exists)) {
        error = "the assets folder " + config.assetsDir.string() + " does not exist";
        return nullptr;
    }

    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<GameSession> session(new GameSession(options));
    std::error_code created;
    std::filesystem::create_directories(options.dataDir, created);
    // Locked before the world is made on this folder and before the log file in it is set.
    session->m_folderLock.emplace(options.dataDir);
    if (session->m_folderLock->InUse()) {
        error = "the data folder " + options.dataDir + " is in use by another game";
        return nullptr;
    }
    session->m_world = std::make_unique<engine::World>(config);
    engine::World& world = *session->m_world;
    // The shuffles of the track draw from their own generator; the seed fixes them too.
    Kavo::Utils::ShuffleUtility::Rng().Seed(config.seed);
    if (!world.GetPrefs().Usable()) {
        error = "cannot use the data folder " + options.dataDir + "; progress could not be kept";
        return nullptr;
    }
    const std::string logFile = (std::filesystem::path(options.dataDir) / "cooking-runner.log").string();
    if (!engine::Log::SetFile(logFile)) engine::Log::Warning("Cannot write the log file {0}; logging to the console only", logFile);
    if (DrawsFreshSeed(options)) engine::Log::Info("A fresh game: --seed {0} plays it again", config.seed);
    // A window plays sound; headless only when asked.
    if (!options.headless || options.sound) world.GetAudio().SetBackend(engine::OpenSoundOutput());
    // Set before the boot scene loads, so that the scene starts with the level asked for; 0 or
    // less leaves the stored level alone.
    if (options.levelNumber > 0) Kavo::Singleton<PlayerDataMgr>::Instance().SetMapLevel(options.levelNumber);
    RegisterGameContent(world);
    world.LoadSceneNow(kBootScene);

    if (options.autoplay != AutoplayMode::None) session->m_bot = std::make_unique<AutoplayBot>(options.autoplay, config.seed);
    session->m_levels.emplace(report, options.reportJsonl);
    session->m_frameLimit = FrameLimit(options);
    return session;
}

// The count goes up only when no other reason ended the run in this frame. With a limit of 1, the
// first call steps the world, counts to 1 and returns false; the check at the top keeps a further
// call from stepping again.
bool GameSession::StepFrame(float frameTime) {
    if (m_frames >= m_frameLimit) return false;
    if (m_bot) m_bot->BeforeFrame(*m_world);
    m_world->Step(frameTime);
    if (m_world->QuitRequested()) return false;
    if (m_options.levels > 0 && m_levels->LevelsFinished() >= m_options.levels) return false;
    if (m_levels->WriteError() != 0) return false;
    ++m_frames;
    return m_frames < m_frameLimit;
}

void GameSession::Quit() {
    m_playerQuit = true;
    m_world->GetPrefs().Save();
}

// The order of the checks decides which failure is told: a stopped game first, then unsaved
// progress, the report and last the missing levels.
int GameSession::Finish() {
    engine::Log::SetFile({});
    if (m_world->QuitRequested() && m_world->QuitStatus() != 0) return Fail("the game stopped; see the log above");
    // A save that failed for a moment costs nothing once a later one stored every value.
    engine::Prefs& prefs = m_world->GetPrefs();
    if (!prefs.Stored() && !prefs.Save()) return Fail("progress was not saved: " + prefs.SaveFailure());
    // A reader that closed the pipe early has what it wanted; progress is stored already.
    if (m_levels->WriteError() == EPIPE) return 0;
    if (m_levels->WriteError() != 0) return Fail(std::string("cannot write the report: ") + std::strerror(m_levels->WriteError()));
    const int finished = m_levels->LevelsFinished();
    // With --levels 3 and 2 finished the run fails, unless the player quit; a count of 0 asks for
    // no check.
    if (!m_playerQuit && m_options.levels > 0 && finished < m_options.levels)
        return Fail("only " + std::to_string(finished) + " of " + std::to_string(m_options.levels) +
                    " levels finished within " + std::to_string(m_frames) + " frames");
    engine::Log::Info("Ran {0} frames, {1} levels finished", m_frames, finished);
    return 0;
}
