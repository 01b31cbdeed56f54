/*
 * Steps a World frame by frame and checks how frame time, time scale and pausing reach components,
 * tweens, delayed calls and sound. A Clock component records the delta it reads in each hook, and
 * the tests compare those records with the static Time readings once the frames have run. Frame
 * count and game time are expected to start from zero with each new World.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/delayed_calls.h"
#include "engine/tween/tween_factories.h"

#include <gtest/gtest.h>

#include <memory>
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
        // DeltaTime is read here on purpose: during a fixed step it must give the fixed step's
        // length, not the frame's scaled delta.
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
    // Adding 1/60 as a float 3600 times gathers rounding error, so the sum gets a tolerance while
    // the counts above must be exact.
    EXPECT_NEAR(Time::TimeSinceStart(), 60.0f, 1e-2f);
    for (float delta : clock.frameDeltas) ASSERT_EQ(delta, 1.0f / 60.0f);
    for (float delta : clock.fixedDeltas) ASSERT_EQ(delta, Time::FixedDeltaTime());
}

TEST(TimeTest, FixedStepsFollowTheScaledTime) {
    struct Case {
        const char* what;
        float fixedDeltaTime;
        float timeScale;
        // Game seconds divided by the step: at half speed 60 frames make 0.5 s, and 0.5 / (1/60)
        // is 30 steps.
        int fixedStepsIn60Frames;
        float secondsIn60Frames;
    };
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
        World world(config);
        Clock& clock = world.CreateGameObject("clock").AddComponent<Clock>();
        Time::SetTimeScale(c.timeScale);
        world.StepFrames(60);
        EXPECT_EQ(clock.fixedSteps, c.fixedStepsIn60Frames);
        EXPECT_NEAR(Time::TimeSinceStart(), c.secondsIn60Frames, 1e-5f);
        EXPECT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
        EXPECT_EQ(Time::FrameCount(), 60);
        // The time scale changes how many steps run, never their length. The paused cases record
        // none, so there the step count is the check.
        for (float delta : clock.fixedDeltas) ASSERT_EQ(delta, c.fixedDeltaTime);
    }
}

TEST(TimeTest, AGamePauseStopsGameTimeWhileTheFramesTheUiAndTheSoundGoOn) {
    World world;
    Clock& clock = world.CreateGameObject("clock").AddComponent<Clock>();
    GameObject& mover = world.CreateGameObject("mover");
    // Linear easing keeps distance proportional to game time, which the doubled distance at the
    // end relies on.
    DOMoveX(mover.GetTransform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    bool called = false;
    world.GetDelayedCalls().Add(0.4f, [&called] { called = true; });
    auto& speaker = world.CreateGameObject("speaker").AddComponent<AudioSource>();
    auto clip = std::make_shared<AudioClip>();
    // Long enough that the clip is still playing after the two paused seconds.
    clip->length = 10.0f;
    speaker.SetClip(clip);
    speaker.Play();
    Time::SetTimeScale(0.5f);
    world.StepFrames(30);  // a quarter second of game time
    const float moved = mover.GetTransform().Position().x;
    const float gameTime = Time::TimeSinceStart();
    const float heard = speaker.Time();

    world.SetGamePaused(true);
    world.StepFrames(120);
    EXPECT_TRUE(world.GamePaused());
    EXPECT_EQ(Time::FrameCount(), 150);
    EXPECT_EQ(clock.frameDeltas.size(), 150u);  // Update runs on, so the UI takes taps
    EXPECT_EQ(clock.frameDeltas.back(), 0.0f);
    // Only the 30 frames at half speed before the pause made steps.
    EXPECT_EQ(clock.fixedSteps, 15);
    EXPECT_EQ(Time::TimeSinceStart(), gameTime);
    EXPECT_EQ(mover.GetTransform().Position().x, moved);
    EXPECT_FALSE(called);
    EXPECT_NEAR(speaker.Time(), heard + 2.0f, 1e-3f);
    EXPECT_EQ(Time::TimeScale(), 0.5f);

    world.SetGamePaused(false);
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(clock.frameDeltas.back(), 0.5f / 60.0f);
    // Game time is now 0.25 + 0.25 = 0.5 s: x goes from 2.5 to 5, and the call due at 0.4 s has
    // run.
    EXPECT_NEAR(mover.GetTransform().Position().x, 2 * moved, 1e-4f);
    EXPECT_TRUE(called);
}

}  // namespace
