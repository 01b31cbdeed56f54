#pragma once
// A game session of the command line's options beside an offscreen window of the given size
// (SDL's offscreen video driver, Mesa's software GL), with a fresh data folder per test. Its
// sound goes to OpenAL Soft's silent device unless a driver is chosen.

#include "app/game_session.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/sdl_events.h"
#include "game/level/main_game_mgr.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

class WindowSessionFixture : public ::testing::Test {
protected:
    // `arguments` come after --window WxH and --data-dir.
    void StartSession(int width, int height, std::vector<std::string> arguments) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 0);
        dataFolder.emplace("cooking-window-session");
        MainGameMgr::ResetProcessState();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        arguments.insert(arguments.begin(), {"--window", size, "--data-dir", dataFolder->Path().string()});
        const CommandLineResult parsed = ParseCommandLine(arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        options = *parsed.options;
        std::string error;
        window = engine::GlWindow::Open({.width = width, .height = height, .vsync = false}, error);
        ASSERT_TRUE(window) << error;
        events = std::make_unique<engine::SdlEvents>(*window);
        session = GameSession::Start(options, report, error);
        ASSERT_TRUE(session) << error;
    }
    void TearDown() override {
        session.reset();
        events.reset();
        window.reset();
        dataFolder.reset();
    }

    std::optional<test_support::TempFolder> dataFolder;
    CommandLine options;
    std::ostringstream report;
    std::unique_ptr<engine::GlWindow> window;
    std::unique_ptr<engine::SdlEvents> events;
    std::unique_ptr<GameSession> session;
};
