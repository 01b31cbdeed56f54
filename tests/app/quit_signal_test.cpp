// SIGTERM, SIGINT and SIGHUP end the real program cleanly: the preferences saved, exit status 0, in a
// headless run and in a window alike.

#include "app/quit_signal.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Starts the program, waits for its first line on standard error (it is running by then),
// sends the signal and gives the exit status.
int SignalAfterStart(const std::vector<std::string>& args, int signal) {
    int errors[2];
    if (pipe(errors) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        close(errors[1]);
        std::vector<char*> argv{const_cast<char*>(COOKING_BINARY)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(COOKING_BINARY, argv.data());
        _exit(127);
    }
    close(errors[1]);
    char byte = 0;
    const bool started = read(errors[0], &byte, 1) == 1;
    if (started) kill(child, signal);
    // Drain standard error so the program never blocks on a full pipe.
    while (read(errors[0], &byte, 1) == 1) {
    }
    close(errors[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return started && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(QuitSignalTest, AQuitSignalSavesAndExitsZero) {
    struct Case {
        const char* name;
        int signal;
        bool window;
    };
    const Case cases[] = {
        {"headless, SIGTERM", SIGTERM, false},
        {"headless, SIGINT", SIGINT, false},
        {"headless, SIGHUP", SIGHUP, false},
        {"window, SIGTERM", SIGTERM, true},
        {"window, SIGHUP", SIGHUP, true},
    };
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = fs::temp_directory_path() / ("cooking_quit_signal_" + std::to_string(c.signal) +
                                                           (c.window ? "_window_" : "_headless_") + std::to_string(::getpid()));
        fs::remove_all(data);
        // Far more frames than the signal lets it run.
        std::vector<std::string> args{"--frames", "100000000", "--data-dir", data.string()};
        args.insert(args.begin(), c.window ? "--fixed-step" : "--headless");
        EXPECT_EQ(SignalAfterStart(args, c.signal), 0);
        EXPECT_TRUE(fs::exists(data / "prefs.json"));
        fs::remove_all(data);
    }
}

// The first Ctrl+C asks for the quit; should that quit hang, the second ends the process.
TEST(QuitSignalDeathTest, ASecondInterruptTakesTheDefaultAction) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CatchQuitSignals();
            std::raise(SIGINT);
            if (!QuitSignalled()) std::_Exit(3);
            std::raise(SIGINT);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGINT), "");
}

}  // namespace
