#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
    const auto parsed = ParseCommandLine({"--headless", "--frames", "120", "--seed=9", "--data-dir", "/tmp/d",
                                          "--assets=/tmp/a", "--baked", "/tmp/b", "--autoplay=miss", "--levels", "3",
                                          "--report=jsonl"});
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
    EXPECT_FALSE(parsed.options->sound);
    EXPECT_TRUE(ParseCommandLine({"--headless", "--sound"}).options->sound);
}

TEST(CommandLineTest, UnknownOrMalformedOptionsAreErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {"--headless", "--fly"},         {"--headless", "--frames"},      {"--headless", "--frames", "ten"},
        {"--headless", "--frames=-1"},   {"--headless", "--seed", "-3"},  {"--headless", "--data-dir="},
        {"--headless", "extra"},         {"--headless", "--autoplay=fast"}, {"--headless", "--levels=0"},
        {"--headless", "--report=csv"},  {"--autoplay=perfect"},        {"--headless", "--sound=on"},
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

}  // namespace
