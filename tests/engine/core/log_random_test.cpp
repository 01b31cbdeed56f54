/*
 * Checks that log messages reach a LogCapture with their placeholders filled in, and that random
 * draws stay in range and repeat for the same seed. The range tests use generators of their own
 * with fixed seeds, so each run sees the same draws, while the last test goes through the shared
 * Random state.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

TEST(LogTest, PositionalPlaceholdersAndLevelsReachTheCapture) {
    LogCapture capture;
    Log::Error("no this dish key = {0} can get data", "dish_x");
    // The number picks the argument, not its place in the text: {1} is "a" and {0} is "b".
    Log::Exception("{1} before {0}", "b", "a");
    Log::Info("plain {braces} stay when there are no arguments");
    Log::Warning("{0} coins", 100);
    ASSERT_EQ(capture.Entries().size(), 4u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "100 coins"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no this dish key = dish_x can get data"));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "a before b"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "plain {braces} stay when there are no arguments"));
}

TEST(RandomTest, IntRangesExcludeTheUpperBoundAndFloatRangesReachBothEnds) {
    RandomGenerator generator(42);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) seen.insert(generator.Range(0, 5));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    // An empty range gives its lower bound.
    EXPECT_EQ(generator.Range(3, 3), 3);
    EXPECT_EQ(generator.Range(-4, -3), -4);
    for (int i = 0; i < 10000; ++i) {
        const float value = generator.Range(0.2f, 0.4f);
        ASSERT_GE(value, 0.2f);
        ASSERT_LE(value, 0.4f);
    }
}

TEST(RandomTest, FloatRangesReachTheirEndsExactlyAndNeverPassThem) {
    // Seeds whose first draw is the highest and the lowest a float range can take.
    constexpr uint32_t kTopSeed = 2168589;
    // Both seeds fit only the generator's present way of drawing; if that changes, new ones must
    // be found.
    constexpr uint32_t kBottomSeed = 7343654;
    struct Case {
        float min, max;
    };
    // Ranges whose span rounds up, so min + (max - min) lands above max.
    for (const Case c : {Case{-165.955994f, 994.369629f}, Case{-176.424255f, 915.779053f}, Case{0.0f, 1.0f},
                         Case{2.5f, -7.25f}}) {
        SCOPED_TRACE(testing::Message() << c.min << " to " << c.max);
        // A fresh generator each time, because only the first draw is the extreme one. The last
        // case runs downwards and must still end exactly on `max`.
        EXPECT_EQ(RandomGenerator(kTopSeed).Range(c.min, c.max), c.max);
        EXPECT_EQ(RandomGenerator(kBottomSeed).Range(c.min, c.max), c.min);
    }
    EXPECT_EQ(RandomGenerator(kTopSeed).Value(), 1.0f);
    EXPECT_EQ(RandomGenerator(kBottomSeed).Value(), 0.0f);
}

TEST(RandomTest, TheSameSeedRepeatsTheSameDraws) {
    Random::InitState(7);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Range(0.0f, 1.0f);
    // Resetting the seed rewinds the sequence, so the draws must be repeated in the same order.
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), b);
}

}  // namespace
