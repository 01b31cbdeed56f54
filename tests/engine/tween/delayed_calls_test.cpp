/*
 * Checks in which frame a delayed call fires and what keeps it from firing. The tests register
 * calls, step a World by whole frames and compare what the callbacks recorded. Frame numbers start
 * at 0 before the first step, and at the default step 0.5 s is 30 frames, so a call made before
 * stepping is due in frame 30. DelayedCall takes no world argument, so a World has to exist before
 * a call is registered.
 */
#include "engine/core/world.h"
#include "engine/tween/delayed_calls.h"
#include "tests/engine/tween/frame_hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::testing::FrameHooks;

namespace {

class DelayedCallsTest : public ::testing::Test {
protected:
    int Frame() const { return world.GetTime().frameCount; }

    World world;
    std::vector<int> firedIn;
};

TEST(DelayedCallTimingTest, FiresOnceInTheFrameWhereItsDelayIsReached) {
    struct Case {
        float deltaTime;
        int frame;  // where 1 s is reached
    };
    // 1/50 s and 0.1 s sum to just under 1 s in float: the tolerance keeps them on time.
    for (const Case c : {Case{1.0f / 60.0f, 60}, Case{1.0f / 50.0f, 50}, Case{0.1f, 10}, Case{1.0f / 3.0f, 3}}) {
        WorldConfig config;
        config.deltaTime = c.deltaTime;
        World world(config);
        std::vector<int> firedIn;
        DelayedCall(1.0f, [&] { firedIn.push_back(world.GetTime().frameCount); });
        // Runs to three times the due frame, so a call that fired again would add a second entry
        // and fail the comparison.
        world.StepFrames(c.frame * 3);
        EXPECT_EQ(firedIn, std::vector<int>{c.frame}) << c.deltaTime;
    }
}

TEST_F(DelayedCallsTest, TimeCountsFromTheFrameOfRegistration) {
    FrameHooks& hooks = world.CreateGameObject("hooks").AddComponent<FrameHooks>();
    hooks.onUpdate = [&] {
        if (Frame() == 7) DelayedCall(0.5f, [&] { firedIn.push_back(Frame()); });
    };
    // A delay of zero does not run the call inline: registered in frame 0, it fires in frame 1.
    // The call made in frame 7 follows 30 frames later, in 37.
    DelayedCall(0.0f, [&] { firedIn.push_back(Frame()); });
    world.StepFrames(60);
    EXPECT_EQ(firedIn, (std::vector<int>{1, 37}));
}

TEST_F(DelayedCallsTest, ChainedCallsAddUpExactly) {
    // The result stage: plate after 0.5 s, the finish window 1 s after that.
    DelayedCall(0.5f, [&] {
        firedIn.push_back(Frame());
        // Registered while the outer call fires in frame 30, so its 60 frames end in 90.
        DelayedCall(1.0f, [&] { firedIn.push_back(Frame()); });
    });
    world.StepFrames(120);
    EXPECT_EQ(firedIn, (std::vector<int>{30, 90}));
}

TEST_F(DelayedCallsTest, CancelledCallNeverRuns) {
    DelayedCallHandle late;
    const DelayedCallHandle kept = DelayedCall(0.5f, [&] { firedIn.push_back(1); });
    // Captures `late` by reference because the handle is assigned on the next line; by value it
    // would copy an empty handle.
    DelayedCall(0.5f, [&] { late.Cancel(); });  // fires just before `late`, in the same frame
    late = DelayedCall(0.5f, [&] { firedIn.push_back(3); });
    const DelayedCallHandle cancelled = DelayedCall(0.5f, [&] { firedIn.push_back(2); });
    DelayedCall(0.5f, [&] { firedIn.push_back(4); });
    world.StepFrames(10);
    EXPECT_TRUE(cancelled.IsPending());
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.IsPending());
    // Stops at frame 29, one short of the due frame.
    world.StepFrames(19);
    EXPECT_TRUE(late.IsPending());
    EXPECT_TRUE(firedIn.empty());
    world.Step();
    EXPECT_EQ(firedIn, (std::vector<int>{1, 4}));
    EXPECT_FALSE(late.IsPending());
    EXPECT_FALSE(kept.IsPending());
    kept.Cancel();  // after it fired: nothing to cancel
    EXPECT_FALSE(DelayedCallHandle().IsPending());
}

TEST_F(DelayedCallsTest, CallOfADestroyedOwnerIsDropped) {
    struct Case {
        const char* name;
        bool destroyInUpdateOfTheDueFrame;
    };
    for (const Case c : {Case{"destroyed before", false}, Case{"destroyed in the frame it is due", true}}) {
        World local;
        GameObject& effect = local.CreateGameObject("effect");
        FrameHooks& hooks = local.CreateGameObject("hooks").AddComponent<FrameHooks>();
        bool called = false;
        bool ownerless = false;
        const DelayedCallHandle call = DelayedCall(
            0.5f, [&] { called = true; }, &effect.GetTransform());
        DelayedCall(0.5f, [&] { ownerless = true; });
        local.StepFrames(10);
        if (c.destroyInUpdateOfTheDueFrame)
            hooks.onUpdate = [&] {
                // Update comes before the delayed calls within a frame, so the owner is already
                // gone when its call falls due.
                if (local.GetTime().frameCount == 30) Destroy(&effect);
            };
        else
            Destroy(&effect);
        local.StepFrames(30);
        EXPECT_FALSE(called) << c.name;
        EXPECT_FALSE(call.IsPending()) << c.name;
        EXPECT_TRUE(ownerless) << c.name;
    }
}

}  // namespace
