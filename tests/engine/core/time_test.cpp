/*
 * Steps headless worlds and compares the static Time values with what a component saw inside its
 * hooks. A Clock counts fixed steps and stores the delta read in each hook, so the tests can check
 * both how many fixed steps ran and which delta each hook was given.
 */
#include "engine/core/time.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Counts fixed steps and records the deltas its hooks read.
class Clock : public Component {
public:
    int fixedSteps = 0;
    std::vector<float> fixedDeltas;
    std::vector<float> frameDeltas;
    void FixedUpdate() override {
        ++fixedSteps;
        // The same DeltaTime call is expected to give the fixed step here and the frame time in
        // Update.
        fixedDeltas.push_back(Time::DeltaTime());
    }
    void Update() override { frameDeltas.push_back(Time::DeltaTime()); }
};

TEST(TimeTest, AHeadlessWorldStepsAFixedFrameTimeWithOneFixedStepPerFrame) {
    World world;
    Clock& clock = world.CreateGameObject("clock").AddComponent<Clock>();
    world.StepFrames(3600);  // a minute: summed float frame times must not drift a step off
    EXPECT_EQ(Time::FrameCount(), 3600);
    EXPECT_EQ(clock.fixedSteps, 3600);
    EXPECT_NEAR(Time::TimeSinceStart(), 60.0f, 1e-2f);
    for (float delta : clock.frameDeltas) ASSERT_EQ(delta, 1.0f / 60.0f);
    for (float delta : clock.fixedDeltas) ASSERT_EQ(delta, Time::FixedDeltaTime());
}

TEST(TimeTest, FixedStepsFollowTheScaledTime) {
    struct Case {
        const char* what;
        float fixedDeltaTime;
        float timeScale;
        int fixedStepsIn60Frames;
        float secondsIn60Frames;
    };
    // Sixty frames of 1/60 make one second. Steps of 1/50 fit into it 50 times; at half speed only
    // 0.5 seconds pass, which hold 30 steps of 1/60.
    const Case cases[] = {
        {"a longer fixed step", 1.0f / 50.0f, 1.0f, 50, 1.0f},
        {"half the frame rate", 1.0f / 30.0f, 1.0f, 30, 1.0f},
        {"half speed", 1.0f / 60.0f, 0.5f, 30, 0.5f},
        {"paused", 1.0f / 60.0f, 0.0f, 0, 0.0f},
        {"a negative scale pauses", 1.0f / 60.0f, -2.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldConfig config;
        config.fixedDeltaTime = c.fixedDeltaTime;
        // A new world for each case, so the frame count and the time start from zero again.
        World world(config);
        Clock& clock = world.CreateGameObject("clock").AddComponent<Clock>();
        Time::SetTimeScale(c.timeScale);
        world.StepFrames(60);
        EXPECT_EQ(clock.fixedSteps, c.fixedStepsIn60Frames);
        EXPECT_NEAR(Time::TimeSinceStart(), c.secondsIn60Frames, 1e-5f);
        // The scale leaves the unscaled delta alone, and frames are counted even while paused.
        EXPECT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
        EXPECT_EQ(Time::FrameCount(), 60);
        for (float delta : clock.fixedDeltas) ASSERT_EQ(delta, c.fixedDeltaTime);
    }
}

}  // namespace
