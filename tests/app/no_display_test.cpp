// Without a display the program says so and plays the headless demo: the bot plays perfect
// levels, one report line each.

#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using test_support::ReadAll;

// Runs the real binary through the shell with its output and error streams sent to files in a
// temporary folder, then checks the exit status, the notice and the report in turn.
TEST(NoDisplayTest, TheProgramSaysSoAndPlaysTheHeadlessDemo) {
    const test_support::TempFolder folder("cooking-no-display");
    const fs::path& dir = folder.Path();
    // SDL_VIDEODRIVER is unset too, since an inherited value such as "offscreen" would give SDL a
    // video driver that needs no display.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" COOKING_BINARY
                                "' --levels 2 --report=jsonl --data-dir '" + (dir / "data").string() + "' >'" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int raw = std::system(command.c_str());
    // WEXITSTATUS means something only after a normal exit, so this stops the test otherwise.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    const std::string errors = ReadAll(dir / "err");
    EXPECT_NE(errors.find("no display"), std::string::npos) << errors;
    EXPECT_NE(errors.find("playing the headless demo instead"), std::string::npos) << errors;
    std::istringstream out(ReadAll(dir / "out"));
    int levels = 0;
    for (std::string line; std::getline(out, line); ++levels) EXPECT_NE(line.find("\"won\":true"), std::string::npos) << line;
    // With empty output the loop above checks nothing, so the count must match --levels 2.
    EXPECT_EQ(levels, 2);
}

}  // namespace
