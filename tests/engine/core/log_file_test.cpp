#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("log_file_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "cooking-runner.log";
        Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Log::SetFile({});
        Log::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }

    static std::vector<std::string> Lines(const fs::path& path) {
        std::vector<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path dir;
    fs::path file;
};

// However long a run logs, the file stays under its limit and one older file holds the lines
// before it: nothing between the two is lost, nothing older is kept.
TEST_F(LogFileTest, TheFileStaysUnderItsLimitWithOneOlderFileBeforeIt) {
    constexpr long kLimit = 1000;
    ASSERT_TRUE(Log::SetFile(file.string(), kLimit));
    for (int i = 0; i < 500; ++i) Log::Info("level {0} finished", i);
    Log::SetFile({});

    EXPECT_EQ(Files(), (std::set<std::string>{"cooking-runner.log", "cooking-runner.log.1"}));
    EXPECT_LT(static_cast<long>(fs::file_size(file)), kLimit);
    const auto older = static_cast<long>(fs::file_size(dir / "cooking-runner.log.1"));
    EXPECT_GE(older, kLimit);
    EXPECT_LT(older, kLimit + 40);  // at most one line past the limit
    const std::vector<std::string> current = Lines(file);
    const std::vector<std::string> before = Lines(dir / "cooking-runner.log.1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(current.back(), "[info] level 499 finished");
    // The older file ends on the line just before the current one starts.
    const int firstCurrent = std::stoi(current.front().substr(std::string("[info] level ").size()));
    EXPECT_EQ(before.back(), "[info] level " + std::to_string(firstCurrent - 1) + " finished");
}

// A file left over the limit by an earlier run is set aside before the new run writes.
TEST_F(LogFileTest, AFileAlreadyOverTheLimitIsSetAsideWhenOpened) {
    const std::string earlier(1200, 'x');
    std::ofstream(file) << earlier;
    ASSERT_TRUE(Log::SetFile(file.string(), 1000));
    Log::Info("a new run");
    Log::SetFile({});
    EXPECT_EQ(Lines(file), (std::vector<std::string>{"[info] a new run"}));
    EXPECT_EQ(Lines(dir / "cooking-runner.log.1"), (std::vector<std::string>{earlier}));
}

// Below the limit a new run appends to the file of the one before.
TEST_F(LogFileTest, ARunBelowTheLimitAppends) {
    std::ofstream(file) << "[info] earlier run\n";
    ASSERT_TRUE(Log::SetFile(file.string()));
    Log::Info("a new run");
    Log::SetFile({});
    EXPECT_EQ(Lines(file), (std::vector<std::string>{"[info] earlier run", "[info] a new run"}));
    EXPECT_EQ(Files(), (std::set<std::string>{"cooking-runner.log"}));
}

}  // namespace
