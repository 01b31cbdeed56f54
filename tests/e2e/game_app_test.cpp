#include "app/game_app.h"
#include "engine/core/data_folder_lock.h"
#include "engine/core/prefs.h"
#include "game/core/shuffle_utility.h"
#include "game/level/main_game_mgr.h"
#include "game/scenes/main_game_tuning.h"
#include "tests/support/file_spy.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep runs that go on at the same time out of each other's
        // folders. Leftovers from an earlier process with the same id are removed next.
        root = fs::temp_directory_path() /
               (std::string("cooking_app_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // One run of the program, as a new process would make it.
    int Run(const std::vector<std::string>& args, std::string& out) {
        // Static game state would otherwise survive from the previous run in this process and the
        // second run would not begin like a fresh start.
        MainGameMgr::ResetProcessState();
        const CommandLineResult parsed = ParseCommandLine(args);
        EXPECT_TRUE(parsed.options) << parsed.error;
        std::ostringstream report;
        const int status = RunGame(*parsed.options, report);
        out = report.str();
        return status;
    }

    // Each line must be a complete JSON document. The parser throws on anything else, a blank line
    // included, and that fails the test.
    static std::vector<nlohmann::json> Lines(const std::string& text) {
        std::vector<nlohmann::json> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    fs::path root;
};

TEST_F(GameAppTest, ThreePerfectLevelsStoreTheirCoinsAndASecondRunAddsToThem) {
    constexpr int kWin = kMainGameTuning.winCoins;
    const std::string data = (root / "data").string();
    std::string out;
    ASSERT_EQ(Run({"--headless", "--autoplay=perfect", "--levels", "3", "--seed", "5", "--data-dir", data,
                   "--report=jsonl"},
                  out),
              0);
    auto lines = Lines(out);
    // Stops here on a wrong count, since the checks below index the lines.
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["level"], i + 1);
        EXPECT_TRUE(lines[i]["won"]);
        EXPECT_EQ(lines[i]["coins"], kWin);
        // The total is cumulative: at i = 2, the third level, it must be three wins' worth of
        // coins.
        EXPECT_EQ(lines[i]["total"], kWin * static_cast<int>(i + 1));
        EXPECT_TRUE(lines[i]["recipe"].get<std::string>().starts_with("rec_"));
        EXPECT_FALSE(lines[i]["carried"].empty());
        EXPECT_TRUE(lines[i]["dish"].get<std::string>().starts_with("dish_"));
    }
    ASSERT_EQ(Run({"--headless", "--autoplay=perfect", "--levels", "3", "--seed", "6", "--data-dir", data,
                   "--report=jsonl"},
                  out),
              0);
    lines = Lines(out);
    ASSERT_EQ(lines.size(), 3u);
    // The same data folder already holds three wins, so the second run's first level brings the
    // total to 4 and its third to 6.
    EXPECT_EQ(lines.front()["total"], 4 * kWin);
    EXPECT_EQ(lines.back()["total"], 6 * kWin);
}

TEST_F(GameAppTest, TheSameSeedPlaysTheSameGame) {
    std::string first;
    std::string second;
    // The two runs use separate data folders. With a shared one the second would start from the
    // first one's coins and the totals would differ even with equal play.
    ASSERT_EQ(Run({"--headless", "--autoplay=random", "--levels", "2", "--seed", "11", "--data-dir",
                   (root / "a").string(), "--report=jsonl"},
                  first),
              0);
    ASSERT_EQ(Run({"--headless", "--autoplay=random", "--levels", "2", "--seed", "11", "--data-dir",
                   (root / "b").string(), "--report=jsonl"},
                  second),
              0);
    EXPECT_EQ(first, second);
}

// A table that does not load, or tables that disagree so that a recipe can never be won, stop
// the game at boot naming the table and the record.
TEST_F(GameAppTest, ABrokenTableStopsTheGameAtBootNamingTheTable) {
    const struct {
        const char* table;
        const char* text;
        const char* says;
    } cases[] = {
        {"DishDatabase.json", "{\"dish_a\": {\"name\": ", "Table DishDatabase"},
        {"RecipeDatabase.json", R"({"rec_hamburger": {"name": "Hamburger"}, "rec_pie": {"name": "Pie"}})",
         "Table RecipeDatabase, record \"rec_pie\": no dish of DishDatabase is of this recipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const fs::path assets = root / "assets";
        fs::remove_all(assets);
        fs::copy(COOKING_TEST_ASSETS, assets, fs::copy_options::recursive);
        std::ofstream(assets / c.table) << c.text;
        testing::internal::CaptureStderr();
        std::string out;
        const int status = Run({"--headless", "--autoplay=perfect", "--levels", "1", "--data-dir",
                                (root / "data").string(), "--assets", assets.string(), "--report=jsonl"},
                               out);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(out.empty());
        EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
    }
}

// A data folder where progress cannot be kept stops the game before anything is played.
TEST_F(GameAppTest, AnUnusableDataFolderStopsTheGameWithAClearMessage) {
    std::ofstream(root / "taken") << "a file, not a folder";
    fs::create_directories(root / "piped");
    // A pipe has the right name but is not a regular file that can hold preferences.
    ASSERT_EQ(::mkfifo((root / "piped" / "prefs.json").c_str(), 0644), 0);
    const std::string folders[] = {
        (root / "taken" / "data").string(),  // a file where the folder should be
        "/proc/self",                        // a folder no file can be written in
        (root / "piped").string(),           // a pipe in place of the preferences file
    };
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        testing::internal::CaptureStderr();
        std::string out;
        const int status = Run({"--headless", "--autoplay=perfect", "--levels", "1", "--data-dir", folder}, out);
        // Ends the capture inside the loop, so each folder is judged by its own messages only.
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(out.empty());
        EXPECT_NE(errors.find("cannot use the data folder"), std::string::npos) << errors;
    }
}

// Saves that fail after the start (the disk full) are said once, the game plays on with its
// values in memory, and the run ends with status 1 naming the failure instead of reporting
// success. A disk full only for a moment costs nothing once a later save stored the coins.
TEST_F(GameAppTest, OnlyASaveThatNeverCaughtUpEndsTheRunWithStatusOne) {
    constexpr int kWin = kMainGameTuning.winCoins;
    const struct {
        const char* name;
        int failingSaves;
        int status;
    } cases[] = {
        {"every save fails", 1000, 1},
        {"the first save fails", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = root / c.name;
        test_support::FileSpy spy;
        spy.FailNextFlushes(c.failingSaves, ENOSPC, "prefs.json.tmp-");
        testing::internal::CaptureStderr();
        std::string out;
        const int status = Run({"--headless", "--autoplay=perfect", "--levels", "2", "--seed", "5", "--data-dir",
                                data.string(), "--report=jsonl"},
                               out);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << errors;
        EXPECT_EQ(Lines(out).size(), 2u);
        const std::string failure = "progress was not saved: cannot write " + (data / "prefs.json.tmp-").string();
        EXPECT_EQ(errors.find("cooking-runner: " + failure) != std::string::npos, c.status == 1) << errors;
        size_t said = 0;
        for (size_t at = errors.find("Preferences not saved"); at != std::string::npos;
             at = errors.find("Preferences not saved", at + 1))
            ++said;
        EXPECT_EQ(said, 1u) << errors;
        if (c.status == 0) {
            EXPECT_EQ(engine::Prefs(data).GetInt("PLAYER_COIN_KEY"), 2 * kWin);
        }
    }
}

// A second game on a data folder that a game is using stops before it reads or writes anything
// there; once the first is gone the folder is free again.
TEST_F(GameAppTest, ADataFolderAnotherGameIsUsingStopsTheGame) {
    const fs::path data = root / "data";
    fs::create_directories(data);
    std::string out;
    {
        const engine::DataFolderLock running(data);
        ASSERT_FALSE(running.InUse());
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run({"--headless", "--autoplay=perfect", "--levels", "1", "--data-dir", data.string()}, out), 1);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("cooking-runner: the data folder " + data.string() + " is in use by another game"),
                  std::string::npos)
            << errors;
        EXPECT_FALSE(fs::exists(data / "prefs.json"));
    }
    EXPECT_EQ(Run({"--headless", "--autoplay=perfect", "--levels", "1", "--data-dir", data.string()}, out), 0);
    EXPECT_TRUE(fs::exists(data / "prefs.json"));
}

}  // namespace
