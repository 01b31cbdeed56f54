#include "engine/core/log.h"
#include "engine/core/prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("prefs_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void WriteFile(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / Prefs::kFileName) << text;
    }

    int DamagedCopies() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("prefs.json.damaged-")) ++count;
        return count;
    }

    fs::path dir;
};

TEST_F(PrefsTest, ValuesSurviveSaveAndReloadWithTheirTypes) {
    {
        Prefs prefs(dir);
        prefs.SetInt("PLAYER_COIN_KEY", 300);
        prefs.SetFloat("volume", 0.5f);
        prefs.SetString("PLAYER_NAME_KEY", "Chef \"Ana\"");
        ASSERT_TRUE(prefs.Save());
    }
    Prefs reread(dir);
    EXPECT_EQ(reread.GetInt("PLAYER_COIN_KEY"), 300);
    EXPECT_FLOAT_EQ(reread.GetFloat("volume"), 0.5f);
    EXPECT_EQ(reread.GetString("PLAYER_NAME_KEY"), "Chef \"Ana\"");
    // A value read as another type gives the default.
    EXPECT_EQ(reread.GetInt("PLAYER_NAME_KEY", 7), 7);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
}

TEST_F(PrefsTest, DamagedFileReadsAsDefaultsAndIsKeptAside) {
    const char* damaged[] = {"{\"PLAYER_COIN_KEY\": 3", "[1, 2]", "{\"PLAYER_COIN_KEY\": [1]}"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        fs::remove_all(dir);
        WriteFile(text);
        LogCapture capture;
        Prefs prefs(dir);
        EXPECT_EQ(prefs.GetInt("PLAYER_COIN_KEY", -1), -1);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_EQ(DamagedCopies(), 1);
        prefs.SetInt("PLAYER_COIN_KEY", 5);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Prefs(dir).GetInt("PLAYER_COIN_KEY"), 5);
        EXPECT_EQ(DamagedCopies(), 1);
    }
}

TEST_F(PrefsTest, EveryDamagedFileIsKeptEvenWhenTwoAreFoundInOneSecond) {
    const std::set<std::string> damaged = {"{\"PLAYER_COIN_KEY\": 3", "{\"PLAYER_COIN_KEY\": 4"};
    for (const std::string& text : damaged) {
        WriteFile(text);
        Prefs prefs(dir);
    }
    std::set<std::string> kept;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.path().filename().string().starts_with("prefs.json.damaged-")) continue;
        std::ifstream in(entry.path());
        kept.insert(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    EXPECT_EQ(kept, damaged);
}

TEST_F(PrefsTest, AFloatThatIsNotAFiniteNumberIsRefusedSoTheFileStaysReadable) {
    {
        Prefs prefs(dir);
        prefs.SetInt("PLAYER_COIN_KEY", 300);
        prefs.SetFloat("volume", 0.5f);
        LogCapture capture;
        for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()}) {
            prefs.SetFloat("volume", bad);
            prefs.SetFloat("gain", bad);
        }
        EXPECT_EQ(capture.Count(LogLevel::Warning), 6);
        ASSERT_TRUE(prefs.Save());
    }
    LogCapture capture;
    Prefs reread(dir);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    EXPECT_EQ(reread.GetInt("PLAYER_COIN_KEY"), 300);
    EXPECT_FLOAT_EQ(reread.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(reread.HasKey("gain"));
}

TEST_F(PrefsTest, UnusableDataFolderReportsAndRefusesToSave) {
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "not a folder";
    LogCapture capture;
    Prefs prefs(dir / "file" / "inner");
    EXPECT_FALSE(prefs.Usable());
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_GE(capture.Count(LogLevel::Error), 2);
}

}  // namespace
