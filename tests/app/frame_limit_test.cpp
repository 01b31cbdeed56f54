/*
 * Checks which limit FrameLimit derives from the frames and levels options, where zero levels get
 * the budget of one.
 */
#include "app/game_app.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FrameLimitTest, FramesWinElseABudgetPerLevelThatNeverOverflows) {
    // 7200 frames, as long long so that the table's products are 64-bit: 298262 levels give
    // 2147486400, just above the largest 32-bit int, 2147483647.
    constexpr long long kPerLevel = 60 * 120;
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    struct Case {
        int frames;
        int levels;
        long long limit;
    };
    const Case cases[] = {
        {0, 0, kPerLevel},
        {120, 0, 120},
        {120, 5, 120},
        {0, 3, 3 * kPerLevel},
        {0, 298262, 298262 * kPerLevel},  // past the int range
        {0, kMaxInt, kMaxInt * kPerLevel},
        {kMaxInt, kMaxInt, kMaxInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frames " << c.frames << ", levels " << c.levels);
        CommandLine options;
        options.frames = c.frames;
        options.levels = c.levels;
        EXPECT_EQ(FrameLimit(options), c.limit);
    }
}

}  // namespace
