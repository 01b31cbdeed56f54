// The real program in a process of its own: what it writes on standard output, on standard
// error, and its exit status.

#include "game/scenes/main_game_tuning.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the built game through the shell and judges it by its standard output, its standard error,
// its exit status and the preferences it leaves behind. Each test works in a fresh folder that
// holds its data, its altered copies of the assets and the captured errors, and that is removed
// afterwards. A status of -1 means that the shell could not be started or did not exit normally.
struct Outcome {
    int status = -1;
    std::vector<std::string> out;  // the lines of standard output
    std::string errors;            // all of standard error
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id keep tests that run at the same time apart; clearing
        // the folder first removes leftovers from a process that had the same id.
        root = fs::temp_directory_path() /
               (std::string("cooking_program_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    Outcome Run(const std::string& args) const {
        const fs::path errFile = root / "stderr.txt";
        // The pipe carries standard output only, so standard error goes to a file. The arguments
        // are pasted in unquoted: callers quote their own paths and can append a redirection.
        const std::string command = std::string("'") + COOKING_BINARY + "' " + args + " 2>'" + errFile.string() + "'";
        Outcome outcome;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return outcome;
        std::string text;
        char buffer[4096];
        // Reads to the end before closing, so the program is not cut off while it still writes.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        const int raw = ::pclose(pipe);
        // pclose returns a wait status, not the exit code: an exit with 1 has to be unpacked
        // before it compares equal to 1.
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) outcome.out.push_back(line);
        std::ostringstream errors;
        // The next run overwrites the file, so the outcome keeps its own copy of the text. An
        // empty file leaves the string empty.
        errors << std::ifstream(errFile).rdbuf();
        outcome.errors = errors.str();
        return outcome;
    }

    std::string Levels(const std::string& mode, const fs::path& data, const std::string& extra = "") const {
        return "--headless --autoplay=" + mode + " --levels 3 --seed 1 --data-dir '" + data.string() + "' " + extra;
    }

    fs::path root;
};

// Each report line is one object with exactly these members, in this order.
TEST_F(ProgramTest, TheReportIsTheOnlyThingOnStandardOutputInEveryMode) {
    const std::vector<std::string> members{"level", "levelNumber", "recipe", "carried", "dish", "won", "coins", "total", "obstaclesHit", "crowdCoins"};
    const fs::path data = root / "data";
    // Runs on across the three modes because they share one data folder. Three perfect wins bring
    // it to three times the win coins, the misses add nothing, and the random run continues from
    // there, while "level" starts at 1 again in each run.
    int stored = 0;
    for (const std::string mode : {"perfect", "miss", "random"}) {
        SCOPED_TRACE(mode);
        const Outcome run = Run(Levels(mode, data, "--report=jsonl"));
        EXPECT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.out.size(), 3u) << run.errors;
        for (size_t i = 0; i < run.out.size(); ++i) {
            SCOPED_TRACE(run.out[i]);
            // The ordered type keeps the members as written, where the plain one would sort them
            // by key. With exceptions off, a line that is not JSON fails the object check instead
            // of throwing.
            const auto line = nlohmann::ordered_json::parse(run.out[i], nullptr, false);
            ASSERT_TRUE(line.is_object());
            std::vector<std::string> keys;
            for (const auto& [key, value] : line.items()) keys.push_back(key);
            ASSERT_EQ(keys, members);
            EXPECT_EQ(line["level"], i + 1);
            EXPECT_TRUE(line["recipe"].get<std::string>().starts_with("rec_"));
            ASSERT_TRUE(line["carried"].is_array());
            EXPECT_FALSE(line["carried"].empty());
            for (const auto& key : line["carried"]) EXPECT_TRUE(key.get<std::string>().starts_with("ing_"));
            EXPECT_TRUE(line["dish"].get<std::string>().starts_with("dish_"));
            const bool won = line["won"].get<bool>();
            // A random run may win or lose, so there only the coins are checked against the
            // result.
            if (mode != "random") {
                EXPECT_EQ(won, mode == "perfect");
            }
            EXPECT_EQ(line["coins"], won ? kMainGameTuning.winCoins : 0);
            stored += line["coins"].get<int>();
            EXPECT_EQ(line["total"], stored);
            // A report line is never mistaken for a log line, nor the other way round.
            EXPECT_EQ(run.errors.find(run.out[i]), std::string::npos);
        }
    }
}

TEST_F(ProgramTest, WithoutTheReportOptionEachLevelIsOneReadableLine) {
    const Outcome run = Run(Levels("perfect", root / "data"));
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.out.size(), 3u) << run.errors;
    for (size_t i = 0; i < run.out.size(); ++i) {
        EXPECT_TRUE(run.out[i].starts_with("level " + std::to_string(i + 1) + ": rec_")) << run.out[i];
        EXPECT_NE(run.out[i].find(std::to_string(kMainGameTuning.winCoins * static_cast<int>(i + 1)) + " in total"), std::string::npos) << run.out[i];
    }
}

// A content table that does not load: exit 1 at boot, the table named, no level played.
TEST_F(ProgramTest, ATableThatDoesNotLoadStopsTheProgramNamingIt) {
    struct Case {
        const char* table;
        const char* text;  // nullptr: the file is missing
    };
    // The tables fail in different ways: text cut off midway, a file that is gone, an array in
    // place of an object, a number beyond the range of a double.
    const Case cases[] = {
        {"DishDatabase", "{\"dish_a\": {\"name\": "},
        {"IngredientDatabase", nullptr},
        {"RecipeDatabase", "[]"},
        {"IngredientDatabase", "{\"ing_a\": {\"rarity\": -1e999}}"},
        {"LevelPlan", "{\"late\": {\"fromLevel\": 3, \"runSpeed\": -6}}"},
        {"LevelPlan", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The case's index names its folder, assets0 to assets5, since two of the tables occur
        // twice and each case needs an unaltered copy to start from.
        const fs::path assets = root / ("assets" + std::to_string(&c - cases));
        fs::copy(COOKING_TEST_ASSETS, assets, fs::copy_options::recursive);
        const fs::path file = assets / (std::string(c.table) + ".json");
        // Opening the stream empties the copied table, and the temporary closes at the end of the
        // statement, so the text is on file before the program starts.
        if (c.text)
            std::ofstream(file) << c.text;
        else
            fs::remove(file);
        const Outcome run = Run(Levels("perfect", root / "data", "--report=jsonl --assets '" + assets.string() + "'"));
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.errors.find(std::string("Table ") + c.table), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("PlayFinalResultAnim"), std::string::npos) << "a level was played";
    }
}

// A map pattern of the level plan that leaves the chef no way through stops the game at its
// start, naming the pattern, before any level is played.
TEST_F(ProgramTest, APlannedPatternThatBlocksEveryWayStopsTheProgramNamingIt) {
    const fs::path assets = root / "assets";
    fs::copy(COOKING_TEST_ASSETS, assets, fs::copy_options::recursive);
    std::ofstream(assets / "MapPattern" / "Pattern0.json")
        << R"([{"UnitName": "Obstacle", "Pos": {"x": -3, "z": 2}, "PackData": "RollingPin"},
              {"UnitName": "Obstacle", "Pos": {"x": 0, "z": 2}, "PackData": "RollingPin"},
              {"UnitName": "Obstacle", "Pos": {"x": 3, "z": 2}, "PackData": "RollingPin"},
              {"UnitName": "EndPos", "Pos": {"z": 4}}])";
    const Outcome run = Run(Levels("perfect", root / "data", "--report=jsonl --assets '" + assets.string() + "'"));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    // The obstacles stand side by side at z 2, yet the way is reported closed from z 1.1, which is
    // 0.9 before their own position.
    EXPECT_NE(run.errors.find("Map pattern MapPattern/Pattern0: it blocks every way through at z 1.1"), std::string::npos)
        << run.errors;
}

// A report that cannot be written stops the run: a full disk with status 1 and the reason; a
// reader that has gone (a closed pipe) quietly, without dying of the broken pipe, once the
// level's progress is stored.
TEST_F(ProgramTest, AReportThatCannotBeWrittenStopsTheRun) {
    // The redirection lands inside the shell command, so standard output bypasses the pipe and
    // each write to /dev/full fails for lack of space.
    const Outcome full = Run(Levels("perfect", root / "full", "--report=jsonl") + " >/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.errors.find("cooking-runner: cannot write the report: No space left on device"), std::string::npos)
        << full.errors;

    // The read end is closed before the fork, so no process holds it and the program's first write
    // already meets a broken pipe.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);  // the reader is gone before the first line
    const fs::path errFile = root / "stderr.txt";
    // With exec the program replaces the shell, so waitpid sees its own end. Otherwise a death by
    // SIGPIPE would look like a normal exit of the shell with 141.
    const std::string command = std::string("exec '") + COOKING_BINARY + "' " +
                                Levels("perfect", root / "piped", "--report=jsonl") + " 2>'" + errFile.string() + "'";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An ignored signal stays ignored across exec. Restoring the default makes sure that the
        // program itself has to cope with SIGPIPE.
        std::signal(SIGPIPE, SIG_DFL);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    int raw = 0;
    ASSERT_EQ(::waitpid(child, &raw, 0), child);
    ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << (WIFSIGNALED(raw) ? WTERMSIG(raw) : 0);
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    std::ostringstream errors;
    errors << std::ifstream(errFile).rdbuf();
    EXPECT_EQ(errors.str().find("cooking-runner:"), std::string::npos) << errors.str();
    std::ifstream saved(root / "piped" / "prefs.json");
    // 100 is the coins of one won level: three were asked for, but the run stopped after the
    // first, with its coins stored.
    EXPECT_EQ(nlohmann::json::parse(saved).value("PLAYER_COIN_KEY", 0), 100);
}

}  // namespace
