// The real window on a real X server: Xvfb, with xdotool playing one level by mouse. Skipped
// where xvfb-run or xdotool is not installed.

#include "tests/support/installed.h"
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

using test_support::Installed;

using test_support::ReadAll;

// The script receives the game's binary and a fresh data folder; the test then judges the run by
// its exit status and the files `out` and `err` in that folder.
TEST(XvfbWindowTest, AMouseOnARealWindowPlaysOneLevel) {
    if (!Installed("xvfb-run") || !Installed("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    const test_support::TempFolder folder("cooking-xvfb-window");
    const fs::path& data = folder.Path();
    const fs::path script = fs::path(COOKING_TEST_ASSETS).parent_path() / "tests/app/xvfb_play_level.sh";
    // Another test in this process may have set SDL_VIDEODRIVER to offscreen, and the child would
    // inherit it, so env removes it. The -a option picks a free display number.
    const std::string command = "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1280x2000x24' bash '" +
                                script.string() + "' '" COOKING_BINARY "' '" + data.string() + "'";
    // system() returns a wait status, not the exit code: on Linux an exit with 1 arrives as 256,
    // hence the two macros below.
    const int raw = std::system(command.c_str());
    const std::string errors = ReadAll(data / "err");
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << errors;
    const std::string out = ReadAll(data / "out");
    EXPECT_TRUE(out.starts_with("{\"level\":1,")) << out << errors;
    EXPECT_EQ(errors.find("no display"), std::string::npos) << errors;
}

}  // namespace
