#pragma once
// GameSession: one run of the game for the command line's options, whatever drives its frames:
// the world with the game's content from the boot scene on, the autoplay bot, the level
// report, the frame limit, and the exit status at the end.

#include "app/autoplay_bot.h"
#include "app/command_line.h"
#include "app/level_report.h"
#include "engine/core/data_folder_lock.h"
#include "engine/core/world.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

class GameSession {
public:
    // The session, or nullptr with the reason in `error` (no assets, an unusable data folder or
    // one another game is using).
    static std::unique_ptr<GameSession> Start(const CommandLine& options, std::ostream& report, std::string& error);
    // The folder of the baked pages a session of these options draws with; empty headless.
    static std::filesystem::path BakedFolder(const CommandLine& options);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& GetWorld() { return *m_world; }
    // The frames stepped so far.
    long long Frames() const { return m_frames; }

    // The bot's input, then one frame of `frameTime` seconds. False once the run is over: the
    // game asked to quit, the levels are played or the frame limit is reached.
    bool StepFrame(float frameTime);
    // The player quits (window closed, Escape, a quit signal): the preferences are saved.
    void Quit();
    bool PlayerQuit() const { return m_playerQuit; }

    // Logs the end and gives the exit status: 0 after a clean run or a quit, 1 when the game
    // stopped on broken content or the levels did not finish within the frame limit.
    int Finish();

private:
    explicit GameSession(const CommandLine& options) : m_options(options) {}

    CommandLine m_options;
    // Held until the world with its last save is gone.
    std::optional<engine::DataFolderLock> m_folderLock;
    // Destroyed in reverse: the report and the bot go before the world whose bus they use.
    std::unique_ptr<engine::World> m_world;
    std::unique_ptr<AutoplayBot> m_bot;
    std::optional<LevelReport> m_levels;
    long long m_frameLimit = 0;
    long long m_frames = 0;
    bool m_playerQuit = false;
};
