#include "engine/core/log.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

TEST(LogTest, PositionalPlaceholdersAndLevelsReachTheCapture) {
    LogCapture capture;
    Log::Error("no this dish key = {0} can get data", "dish_x");
    Log::Exception("{1} before {0}", "b", "a");
    Log::Info("plain {braces} stay when there are no arguments");
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no this dish key = dish_x can get data"));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "a before b"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "plain {braces} stay when there are no arguments"));
}

TEST(RandomTest, IntRangesExcludeTheUpperBoundAndFloatRangesReachBothEnds) {
    RandomGenerator generator(42);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) seen.insert(generator.Range(0, 5));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(generator.Range(3, 3), 3);
    EXPECT_EQ(generator.Range(-4, -3), -4);
    for (int i = 0; i < 10000; ++i) {
        const float value = generator.Range(0.2f, 0.4f);
        ASSERT_GE(value, 0.2f);
        ASSERT_LE(value, 0.4f);
    }
}

TEST(RandomTest, TheSameSeedRepeatsTheSameDraws) {
    Random::InitState(7);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Range(0.0f, 1.0f);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), b);
}

}  // namespace
