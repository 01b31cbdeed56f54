// The game's executable run as a user would: a bad option gives the usage text and status 2.

#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one finished run left behind: its exit status, or -1 if it did not exit normally, and the
// text of its two output streams.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

using test_support::ReadAll;

class ExitStatusTest : public ::testing::Test {
protected:
    // Arguments are passed to the shell inside single quotes.
    Outcome Start(const std::vector<std::string>& args) const {
        // COOKING_BINARY has to be a string literal, as it is joined to the quotes at compile
        // time. The quoting keeps a path with spaces whole, but an argument must not hold a single
        // quote itself.
        std::string command = "'" COOKING_BINARY "'";
        for (const std::string& arg : args) command += " '" + arg + "'";
        // Each run overwrites the same two files, so an outcome is read before the next Start.
        // With /dev/null as input the game can't wait for a keyboard.
        command += " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "' </dev/null";
        const int raw = std::system(command.c_str());
        // std::system has waited for the shell to end, so both files can be read now. Its result
        // is a wait status, which WEXITSTATUS turns into the plain exit code.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(dir / "out"), ReadAll(dir / "err")};
    }

    test_support::TempFolder folder{"exit-status"};
    // Built from folder, so it must stay declared after it: members are initialised in order of
    // declaration.
    const fs::path dir = folder.Path();
};

TEST_F(ExitStatusTest, UnknownOrMalformedOptionsPrintTheReasonAndTheUsageAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--headless", "--fly"}, "unknown option: --fly"},
        {{"--headless", "--frames", "ten"}, "--frames needs a whole number"},
        {{"--headless", "--seed"}, "--seed needs a whole number"},
        {{"--headless", "--autoplay=fast"}, "--autoplay needs perfect, miss or random, not fast"},
        {{"--headless", "--report=csv"}, "--report takes one format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        // The data folder goes first, ahead of the bad option, so the last check can tell whether
        // the run got as far as making it.
        std::vector<std::string> args{"--data-dir=" + (dir / "data").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = Start(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: cooking-runner"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        // Nothing was started: no data folder was touched.
        EXPECT_FALSE(fs::exists(dir / "data"));
    }
}

TEST_F(ExitStatusTest, HelpPrintsTheUsageOnStandardOutputAndExitsZero) {
    const Outcome run = Start({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("usage: cooking-runner")) << run.out;
    EXPECT_EQ(run.err, "");
}

// A window run's capture that cannot be kept is no clean run: a folder that refuses files stops
// the game before it starts, and a frame asked for but not written makes the status 1.
TEST_F(ExitStatusTest, ACaptureThatCannotBeWrittenExitsOneNamingIt) {
    // The game inherits both settings through the shell. The video driver is forced, so no display
    // is needed; the final 0 below keeps an ALSOFT_DRIVERS value that is already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 0);
    fs::create_directories(dir / "taken");
    std::ofstream(dir / "taken" / "file") << "a file, not a folder";
    fs::create_directories(dir / "blocked" / "frame-3.png");  // a folder where the frame goes
    struct Case {
        const char* what;
        std::string captureDir;
        std::string frames;
        int status;
        const char* says;
    };
    // /proc/self is a folder in which not even root can create files, whereas root would pass over
    // permission bits. The runs last five frames, so frame 50 is reported missing.
    const Case cases[] = {
        {"every frame written", (dir / "shots").string(), "2,3", 0, ""},
        {"a file in the folder's place", (dir / "taken" / "file").string(), "3", 1, "cannot create the capture folder"},
        {"a folder that refuses files", "/proc/self", "3", 1, "cannot write in the capture folder /proc/self"},
        {"a frame that cannot be written", (dir / "blocked").string(), "2,3", 1, "; missing: 3"},
        {"a frame the run never reaches", (dir / "late").string(), "3,50", 1, "; missing: 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = Start({"--fixed-step", "--autoplay=perfect", "--window", "90x160", "--frames", "5",
                                   "--data-dir", (dir / "data").string(), "--capture-dir", c.captureDir,
                                   "--capture-frames", c.frames});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    EXPECT_TRUE(fs::is_regular_file(dir / "shots" / "frame-3.png"));
    // Frame 2 is kept although frame 3 of the same run failed.
    EXPECT_TRUE(fs::is_regular_file(dir / "blocked" / "frame-2.png"));
    // The run was given five frames, but only those asked for, 2 and 3, are written.
    EXPECT_FALSE(fs::exists(dir / "shots" / "frame-4.png"));
}

}  // namespace
