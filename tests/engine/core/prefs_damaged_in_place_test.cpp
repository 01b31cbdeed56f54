// A damaged preferences file that cannot be moved aside stays as it is: nothing is saved over it.

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using test_support::ReadAll;

TEST(PrefsDamagedInPlaceTest, ADamagedFileThatCannotBeMovedAsideStopsEverySave) {
    // A folder so deep that the file's own path fits the system's path limit (4096 bytes) but
    // its "kept aside" name does not: the move fails for any user, the superuser included,
    // while a save's temporary file would still fit.
    const test_support::TempFolder base("prefs-damaged-in-place");
    fs::path dir = base.Path();
    const size_t length = 4066;
    while (dir.string().size() + 201 < length) dir /= std::string(200, 'd');
    dir /= std::string(length - dir.string().size() - 1, 'd');
    ASSERT_EQ(dir.string().size(), length);
    fs::create_directories(dir);
    const fs::path file = dir / engine::Prefs::kFileName;
    const std::string damaged = "{\"coins\": ";
    std::ofstream(file) << damaged;
    ASSERT_EQ(ReadAll(file), damaged);

    engine::LogCapture log;
    engine::Prefs prefs(dir);
    if (!fs::exists(file)) {
        GTEST_SKIP() << "this system moved the file to a path beyond 4096 bytes";
    }
    EXPECT_FALSE(prefs.Usable());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    prefs.SetInt("coins", 100);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(ReadAll(file), damaged);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir), {}), std::vector<fs::path>{file});
}

}  // namespace
