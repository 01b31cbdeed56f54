// The seed a session plays with: the command line's when given; without one a headless run
// keeps the fixed default, so it repeats, and a window run draws a fresh one and logs it.

#include "app/game_session.h"
#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Started {
    uint32_t seed = 0;
    int freshLines = 0;
    std::string line;
};

Started Start(std::vector<std::string> arguments) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    const test_support::TempFolder data("cooking-session-seed");
    arguments.insert(arguments.end(), {"--data-dir", data.Path().string()});
    const CommandLineResult parsed = ParseCommandLine(arguments);
    EXPECT_TRUE(parsed.options) << parsed.error;
    if (!parsed.options) return {};
    engine::LogCapture capture;
    std::ostringstream report;
    std::string error;
    const std::unique_ptr<GameSession> session = GameSession::Start(*parsed.options, report, error);
    EXPECT_TRUE(session) << error;
    if (!session) return {};
    Started started{session->GetWorld().Config().seed, 0, {}};
    for (const engine::LogEntry& entry : capture.Entries())
        if (entry.message.starts_with("A fresh game")) {
            ++started.freshLines;
            started.line = entry.message;
        }
    session->Finish();
    return started;
}

TEST(SessionSeedTest, WithoutASeedAHeadlessRunRepeatsAndAWindowRunDrawsAFreshOneAndLogsIt) {
    EXPECT_FALSE(ParseCommandLine({"--headless"}).options->seed.has_value());
    const Started headless = Start({"--headless"});
    EXPECT_EQ(headless.seed, kHeadlessSeed);
    EXPECT_EQ(headless.freshLines, 0);
    for (const std::vector<std::string>& given : {std::vector<std::string>{"--headless", "--seed", "12"},
                                                 std::vector<std::string>{"--seed", "12"}}) {
        const Started seeded = Start(given);
        EXPECT_EQ(seeded.seed, 12u);
        EXPECT_EQ(seeded.freshLines, 0);
    }

    std::set<uint32_t> drawn;
    for (int launch = 0; launch < 3; ++launch) {
        const Started window = Start({});
        EXPECT_EQ(window.freshLines, 1);
        EXPECT_EQ(window.line, "A fresh game: --seed " + std::to_string(window.seed) + " plays it again");
        drawn.insert(window.seed);
    }
    // Three launches, three draws of 32 bits: all alike only by a chance of 1 in 2^64.
    EXPECT_GT(drawn.size(), 1u);
}

}  // namespace
