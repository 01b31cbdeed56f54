/*
 * Pins down how ParseCommandLine reads a list of arguments that leaves out the program's name. A
 * list that is accepted yields options, and a refused one yields none and an error text instead.
 * Headless and window lists are tried apart, because some options are taken in one kind of run and
 * refused in the other. The tests only parse and compare, so no game is started.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
    const auto parsed = ParseCommandLine({"--headless", "--frames", "120", "--seed=9", "--data-dir", "/tmp/d",
                                          "--assets=/tmp/a", "--baked", "/tmp/b", "--autoplay=miss", "--levels", "3",
                                          "--report=jsonl"});
    // Stops the test on a refused list, since the lines below reach through options, and prints
    // the parser's own reason.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 120);
    EXPECT_EQ(parsed.options->seed, 9u);
    EXPECT_EQ(parsed.options->dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options->assetsDir, "/tmp/a");
    EXPECT_EQ(parsed.options->bakedDir, "/tmp/b");
    EXPECT_EQ(parsed.options->autoplay, AutoplayMode::Miss);
    EXPECT_EQ(parsed.options->levels, 3);
    EXPECT_TRUE(parsed.options->reportJsonl);
    // Sound was left out of the list above, so this sees its default; the next line parses a
    // second list to see it turned on.
    EXPECT_FALSE(parsed.options->sound);
    EXPECT_TRUE(ParseCommandLine({"--headless", "--sound"}).options->sound);
}

TEST(CommandLineTest, UnknownOrMalformedOptionsAreErrors) {
    // The rows cover values that are absent, empty, malformed or out of range, a value given to a
    // plain switch, and options that clash. --capture-dir and --capture-frames are each refused
    // without the other, and the pair is still refused beside --headless, as --window is.
    const std::vector<std::vector<std::string>> bad = {
        {"--headless", "--fly"},         {"--headless", "--frames"},      {"--headless", "--frames", "ten"},
        {"--headless", "--frames=-1"},   {"--headless", "--seed", "-3"},  {"--headless", "--data-dir="},
        {"--headless", "extra"},         {"--headless", "--autoplay=fast"}, {"--headless", "--levels=0"},
        {"--headless", "--report=csv"},  {"--headless", "--sound=on"},
        {"--window", "540"},             {"--window=0x960"},              {"--window", "540x"},
        {"--window=20000x960"},          {"--capture-frames", "1,,3"},    {"--capture-frames=0"},
        {"--capture-dir", "/tmp/c"},     {"--capture-frames", "5"},       {"--fullscreen=yes"},
        {"--headless", "--window", "540x960"},
        {"--headless", "--capture-dir", "/tmp/c", "--capture-frames", "5"},
        // An option where a value should be is not taken as the value.
        {"--headless", "--data-dir", "--autoplay=perfect"}, {"--headless", "--assets", "--report=jsonl"},
        {"--headless", "--baked"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args.back());
        const auto parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options);
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(CommandLineTest, AnOutOfRangeCountNamesItsRange) {
    // 2147483648 is one past the largest 32-bit signed int, so it must be refused and not wrapped.
    // The lowest count differs: 1 for levels, 0 for frames.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--levels=0"}, "--levels needs a whole number of levels from 1 to 2147483647"},
        {{"--levels", "2147483648"}, "--levels needs a whole number of levels from 1 to 2147483647"},
        {{"--frames=-1"}, "--frames needs a whole number of frames from 0 to 2147483647"},
        {{"--frames", "99999999999"}, "--frames needs a whole number of frames from 0 to 2147483647"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args.back());
        const auto parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, message);
    }
    // The upper bound itself is accepted.
    EXPECT_EQ(ParseCommandLine({"--headless", "--levels", "2147483647"}).options->levels, 2147483647);
}

TEST(CommandLineTest, WithoutHeadlessTheWindowOptionsAreRead) {
    const auto parsed = ParseCommandLine({"--window", "540x960", "--fullscreen", "--fixed-step", "--capture-dir",
                                          "/tmp/c", "--capture-frames=600,1,30,1", "--autoplay=perfect"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_FALSE(parsed.options->headless);
    EXPECT_EQ(parsed.options->windowWidth, 540);
    EXPECT_EQ(parsed.options->windowHeight, 960);
    EXPECT_TRUE(parsed.options->fullscreen);
    EXPECT_TRUE(parsed.options->fixedStep);
    EXPECT_EQ(parsed.options->captureDir, "/tmp/c");
    // The list 600,1,30,1 comes back in ascending order with the second 1 dropped.
    EXPECT_EQ(parsed.options->captureFrames, (std::vector<int>{1, 30, 600}));
    EXPECT_EQ(parsed.options->autoplay, AutoplayMode::Perfect);
}

}  // namespace
