#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
    const auto parsed = ParseCommandLine({"--headless", "--frames", "120", "--seed=9", "--data-dir", "/tmp/d",
                                          "--assets=/tmp/a"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 120);
    EXPECT_EQ(parsed.options->seed, 9u);
    EXPECT_EQ(parsed.options->dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options->assetsDir, "/tmp/a");
}

TEST(CommandLineTest, UnknownOrMalformedOptionsAreErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {"--fly"}, {"--frames"}, {"--frames", "ten"}, {"--frames=-1"}, {"--seed", "-3"}, {"--data-dir="}, {"extra"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args.front());
        const auto parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options);
        EXPECT_FALSE(parsed.error.empty());
    }
}

}  // namespace
