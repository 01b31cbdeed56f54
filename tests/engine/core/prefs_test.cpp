#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "tests/support/file_spy.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("prefs_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void WriteFile(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / Prefs::kFileName) << text;
    }

    static bool AnErrorSays(const LogCapture& capture, std::string_view words) {
        for (const LogEntry& entry : capture.Entries())
            if (entry.level == LogLevel::Error && entry.message.find(words) != std::string::npos) return true;
        return false;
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
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.json.tmp")) << entry.path();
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

// Whatever is set and saved reads back as it was, with no warning and nothing kept aside.
TEST_F(PrefsTest, EveryKindOfValueSurvivesARoundTrip) {
    const std::vector<std::pair<std::string, Prefs::Value>> values = {
        {"int zero", 0},
        {"int min", std::numeric_limits<int>::min()},
        {"int max", std::numeric_limits<int>::max()},
        {"float half", 0.5f},
        {"float max", std::numeric_limits<float>::max()},
        {"float lowest", std::numeric_limits<float>::lowest()},
        {"float smallest", std::numeric_limits<float>::denorm_min()},
        {"float negative zero", -0.0f},
        {"float whole", 300.0f},
        {"text empty", std::string()},
        {"text quotes", std::string("Chef \"Ana\" \\ \n\t")},
        {"text emoji", std::string("\xF0\x9F\x8D\x85 Jos\xC3\xA9")},
        {"text control", std::string("\x01\x1F", 2)},
    };
    {
        Prefs prefs(dir);
        for (const auto& [key, value] : values) {
            if (const int* number = std::get_if<int>(&value)) prefs.SetInt(key, *number);
            if (const float* number = std::get_if<float>(&value)) prefs.SetFloat(key, *number);
            if (const std::string* text = std::get_if<std::string>(&value)) prefs.SetString(key, *text);
        }
        ASSERT_TRUE(prefs.Save());
    }
    LogCapture capture;
    Prefs reread(dir);
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        if (const int* number = std::get_if<int>(&value)) {
            EXPECT_EQ(reread.GetInt(key, 7), *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            EXPECT_EQ(reread.GetFloat(key, 7.0f), *real);
            EXPECT_EQ(std::signbit(reread.GetFloat(key)), std::signbit(*real));
        } else {
            EXPECT_EQ(reread.GetString(key, "-"), std::get<std::string>(value));
        }
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    EXPECT_EQ(DamagedCopies(), 0);
}

// A stored value the loader cannot hold reads as its key's default with one warning; the rest
// of the file reads, the file as it was is copied aside, and the next save writes a file that
// reads back clean.
TEST_F(PrefsTest, AStoredValueOutOfRangeReadsAsItsDefaultAndTheFileIsCopiedAside) {
    struct Case {
        const char* value;
        bool isInt;
    };
    const Case cases[] = {
        {"1e39", false}, {"-1e39", false}, {"3.5e38", false}, {"2147483648", true},
        {"-2147483649", true}, {"18446744073709551615", true}, {"9223372036854775807", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        fs::remove_all(dir);
        const std::string text = std::string(R"({"PLAYER_COIN_KEY": 300, "odd": )") + c.value + "}";
        WriteFile(text);
        {
            LogCapture capture;
            Prefs prefs(dir);
            EXPECT_EQ(capture.Count(LogLevel::Warning), 2);  // the value, and the copy kept
            EXPECT_EQ(prefs.GetInt("PLAYER_COIN_KEY"), 300);
            EXPECT_FALSE(prefs.HasKey("odd"));
            EXPECT_EQ(c.isInt ? prefs.GetInt("odd", 7) : prefs.GetFloat("odd", 7.0f), 7);
            ASSERT_EQ(DamagedCopies(), 1);
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (!entry.path().filename().string().starts_with("prefs.json.damaged-")) continue;
                std::ifstream in(entry.path());
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
            }
            ASSERT_TRUE(prefs.Save());
        }
        LogCapture capture;
        Prefs reread(dir);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
        EXPECT_EQ(reread.GetInt("PLAYER_COIN_KEY"), 300);
        EXPECT_EQ(DamagedCopies(), 1);
    }
}

// Asking for another kind than the one stored: a whole float reads as an int, an int as a
// float; anything else is the default with one warning per key and one copy of the file.
TEST_F(PrefsTest, AValueOfAnotherKindIsConvertedOnlyWhenExact) {
    WriteFile(R"({"whole": 300.0, "exp": 1e2, "half": 2.5, "huge": 3e9, "int": 3, "text": "300"})");
    LogCapture capture;
    Prefs prefs(dir);
    EXPECT_EQ(prefs.GetInt("whole"), 300);
    EXPECT_EQ(prefs.GetInt("exp"), 100);
    EXPECT_FLOAT_EQ(prefs.GetFloat("int"), 3.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    EXPECT_EQ(DamagedCopies(), 0);
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(prefs.GetInt("half", -1), -1);
        EXPECT_EQ(prefs.GetInt("huge", -1), -1);
        EXPECT_EQ(prefs.GetInt("text", -1), -1);
        EXPECT_EQ(prefs.GetFloat("text", -1.0f), -1.0f);
        EXPECT_EQ(prefs.GetString("int", "-"), "-");
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4 + 1);  // half, huge, text, int; the copy
    EXPECT_EQ(DamagedCopies(), 1);
}

// A text that is not UTF-8 (typed from raw bytes) is repaired with a warning: the save works
// and the file reads back.
TEST_F(PrefsTest, TextThatIsNotUtf8IsRepairedSoTheSaveNeverFails) {
    const std::string bad = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string repaired;
    };
    const Case cases[] = {
        {"Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x85 \xEF\xBF\xBD", "Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x85 \xEF\xBF\xBD"},
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF, the last code point
        {"Jos\xE9", "Jos" + bad},                     // a Latin-1 byte
        {"\x80x", bad + "x"},                         // a lone continuation byte
        {"\xC0\x80", bad + bad},                      // an overlong NUL
        {"\xED\xA0\x80", bad + bad + bad},            // a surrogate
        {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // past U+10FFFF
        {"\xE2\x82", bad + bad},                      // cut short at the end
        {"\xE2\x82x", bad + bad + "x"},               // cut short before a letter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        Prefs prefs;
        LogCapture capture;
        prefs.SetString("PLAYER_NAME_KEY", c.text);
        EXPECT_EQ(prefs.GetString("PLAYER_NAME_KEY"), c.repaired);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.text == c.repaired ? 0 : 1);
    }
    {
        Prefs prefs(dir);
        LogCapture capture;
        prefs.SetString("PLAYER_NAME_KEY", "Jos\xe9");
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_EQ(prefs.GetString("PLAYER_NAME_KEY"), "Jos\xEF\xBF\xBD");
        prefs.SetInt("key \xff", 1);
        ASSERT_TRUE(prefs.Save());
    }
    LogCapture capture;
    Prefs reread(dir);
    EXPECT_EQ(reread.GetString("PLAYER_NAME_KEY"), "Jos\xEF\xBF\xBD");
    EXPECT_EQ(reread.GetInt("key \xEF\xBF\xBD"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
}

// A file in place of prefs.json that is not a plain file is refused at once; a pipe is never
// opened (that would wait for a writer for ever).
TEST_F(PrefsTest, APrefsFileThatIsNotARegularFileIsRefusedWithoutBlocking) {
    const std::function<void(const fs::path&)> makers[] = {
        [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
        [](const fs::path& file) { fs::create_directories(file / "inner"); },
    };
    for (const auto& make : makers) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        make(dir / Prefs::kFileName);
        LogCapture capture;
        Prefs prefs(dir);
        EXPECT_FALSE(prefs.Usable());
        EXPECT_TRUE(AnErrorSays(capture, "(it is not a regular file)"));
        EXPECT_FALSE(prefs.Save());
    }
}

// A folder where no file can be written is unusable from the start, before anything is played.
TEST_F(PrefsTest, AFolderThatCannotBeWrittenIsUnusableFromTheStart) {
    LogCapture capture;
    Prefs prefs("/proc/self");
    EXPECT_FALSE(prefs.Usable());
    EXPECT_TRUE(AnErrorSays(capture, "Data folder /proc/self is not usable: cannot write /proc/self/prefs.json.probe"));
    EXPECT_FALSE(prefs.Save());
}

// A save that fails later (the disk full for a moment) keeps the values in memory and says so
// once; the next save that can write stores them, and the failure is forgotten then.
TEST_F(PrefsTest, AFailedSaveIsSaidOnceAndTheNextSaveStoresTheValues) {
    Prefs prefs(dir);
    ASSERT_TRUE(prefs.Usable());
    test_support::FileSpy spy;
    spy.FailNextFlushes(2, ENOSPC);
    LogCapture capture;
    prefs.SetInt("PLAYER_COIN_KEY", 100);
    EXPECT_FALSE(prefs.Save());
    prefs.SetInt("PLAYER_COIN_KEY", 200);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_NE(prefs.SaveFailure().find("cannot write " + (dir / "prefs.json.tmp-").string()), std::string::npos)
        << prefs.SaveFailure();
    EXPECT_NE(prefs.SaveFailure().find(std::strerror(ENOSPC)), std::string::npos) << prefs.SaveFailure();
    EXPECT_FALSE(prefs.Stored());
    EXPECT_EQ(prefs.GetInt("PLAYER_COIN_KEY"), 200);
    EXPECT_FALSE(fs::exists(dir / Prefs::kFileName));
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Prefs(dir).GetInt("PLAYER_COIN_KEY"), 200);
    EXPECT_EQ(prefs.SaveFailure(), "");
    EXPECT_TRUE(prefs.Stored());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir), {}), std::vector<fs::path>{dir / Prefs::kFileName});
    // A later failure is said again.
    spy.FailNextFlushes(1, ENOSPC);
    prefs.SetInt("PLAYER_COIN_KEY", 300);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

// Each save flushes its temporary file before renaming it into place, and flushes the folder
// after: a power cut can then lose the newest save, never the file.
TEST_F(PrefsTest, ASaveFlushesTheFileBeforeTheRenameAndTheFolderAfter) {
    Prefs prefs(dir);
    prefs.SetInt("PLAYER_COIN_KEY", 100);
    test_support::FileSpy spy;
    ASSERT_TRUE(prefs.Save());
    const std::vector<test_support::FileCall>& calls = spy.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, test_support::FileCall::Kind::Flush);
    EXPECT_EQ(calls[1].kind, test_support::FileCall::Kind::Rename);
    EXPECT_EQ(calls[0].path, calls[1].path);
    EXPECT_EQ(calls[1].to, (dir / Prefs::kFileName).string());
    EXPECT_EQ(calls[2].kind, test_support::FileCall::Kind::Flush);
    EXPECT_EQ(fs::path(calls[2].path), fs::canonical(dir));
}

// Two games saving into one folder at the same moment (the second saves while the first is
// flushing): each writes a temporary file of its own, so both saves land whole.
TEST_F(PrefsTest, TwoSavesAtOnceIntoOneFolderNeverTakeEachOthersTemporaryFile) {
    Prefs first(dir);
    Prefs second(dir);
    first.SetInt("PLAYER_COIN_KEY", 100);
    second.SetInt("PLAYER_COIN_KEY", 200);
    bool secondSaved = false;
    test_support::FileSpy spy;
    spy.DuringNextFileFlush([&] { secondSaved = second.Save(); });
    EXPECT_TRUE(first.Save());
    EXPECT_TRUE(secondSaved);
    EXPECT_EQ(Prefs(dir).GetInt("PLAYER_COIN_KEY"), 100);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir), {}), std::vector<fs::path>{dir / Prefs::kFileName});
}

// A prefs.json that is a link (to a synced folder, say) is written where it leads; the link stays.
TEST_F(PrefsTest, ALinkedPrefsFileIsWrittenThroughTheLink) {
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "elsewhere" / "saved.json") << R"({"PLAYER_COIN_KEY": 300})";
    fs::create_symlink(fs::path("elsewhere") / "saved.json", dir / Prefs::kFileName);
    Prefs prefs(dir);
    EXPECT_EQ(prefs.GetInt("PLAYER_COIN_KEY"), 300);
    prefs.SetInt("PLAYER_COIN_KEY", 400);
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(fs::is_symlink(dir / Prefs::kFileName));
    EXPECT_EQ(Prefs(dir / "elsewhere").GetInt("PLAYER_COIN_KEY"), 0);  // its own prefs.json: none
    EXPECT_EQ(Prefs(dir).GetInt("PLAYER_COIN_KEY"), 400);
    std::ifstream saved(dir / "elsewhere" / "saved.json");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(saved), {}).find("400"), std::string::npos);
}

// A key stored twice has no one value to trust: it reads as its default with a warning, and the
// file is kept aside as it was, so the other value is not lost.
TEST_F(PrefsTest, AKeyStoredTwiceReadsAsItsDefaultAndTheFileIsCopiedAside) {
    const std::string text = R"({"PLAYER_COIN_KEY": 500, "volume": 0.5, "PLAYER_COIN_KEY": 0})";
    WriteFile(text);
    LogCapture capture;
    Prefs prefs(dir);
    EXPECT_FALSE(prefs.HasKey("PLAYER_COIN_KEY"));
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.5f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);  // the key, and the copy kept
    EXPECT_NE(capture.Entries().front().message.find("PLAYER_COIN_KEY"), std::string::npos);
    EXPECT_NE(capture.Entries().front().message.find("stored more than once"), std::string::npos);
    ASSERT_EQ(DamagedCopies(), 1);
}

// The hook hears of each change to the folder's files: a damaged file set aside, a copy kept
// aside and a save; not a save that fails, nor one of values kept in memory only.
TEST_F(PrefsTest, TheFilesChangedHookHearsOfEachChangeToTheFolder) {
    static int changes = 0;
    changes = 0;
    Prefs::SetFilesChangedHook([] { ++changes; });
    struct Unhook {
        ~Unhook() { Prefs::SetFilesChangedHook(nullptr); }
    } unhook;
    LogCapture capture;
    WriteFile("{\"PLAYER_COIN_KEY\": 3");
    Prefs prefs(dir);
    EXPECT_EQ(changes, 1);
    prefs.SetInt("PLAYER_COIN_KEY", 5);
    prefs.SetString("PLAYER_NAME_KEY", "Ann");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(changes, 2);
    WriteFile("{\"PLAYER_COIN_KEY\": \"many\"}");
    prefs.Reload();
    EXPECT_EQ(prefs.GetInt("PLAYER_COIN_KEY"), 0);
    EXPECT_EQ(changes, 3);
    test_support::FileSpy spy;
    spy.FailNextFlushes(1, ENOSPC);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(Prefs().Save());
    EXPECT_EQ(changes, 3);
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
