#include "app/frame_clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FrameClockTest, AMeasuredFrameIsHeldToAFifteenthOfASecondAndNeverStandsStill) {
    struct Case {
        double measured;
        float frame;
    };
    const Case cases[] = {
        {1.0 / 60.0, 1.0f / 60.0f},
        {1.0 / 15.0, 1.0f / 15.0f},
        {0.5, 1.0f / 15.0f},  // a stall: the chef does not jump through a door pair
        {3600.0, 1.0f / 15.0f},
        {0.0, 1e-4f},  // a clock that did not move
        {-0.01, 1e-4f},
        {std::numeric_limits<double>::quiet_NaN(), 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measured);
        EXPECT_FLOAT_EQ(ClampFrameTime(c.measured), c.frame);
    }
}

TEST(FrameClockTest, AFixedStepIsTheSameFrameWhateverTheClockSays) {
    FrameClock clock(true, 1.0f / 60.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clock.NextFrame(), 1.0f / 60.0f);
}

}  // namespace
