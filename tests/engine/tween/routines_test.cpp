/*
 * Checks where in a frame routines resume and what ends them. StartRoutine runs a routine up to
 * its first wait; later steps come from the world, after Update for frame and time waits and after
 * LateUpdate for end-of-frame waits. The small coroutines at the top report progress through
 * references to a log, counters or flags, which must outlive the routine. The tests then stop,
 * destroy or break a routine's owner and compare those records with the world's count of routines
 * still running.
 */
#include "engine/core/log.h"
#include "engine/core/routines.h"
#include "engine/core/world.h"
#include "tests/engine/tween/frame_hooks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::FrameHooks;

namespace {

// The routines are free functions without a world parameter, so they read the frame number from
// the current world.
int Frame() { return World::Current().GetTime().frameCount; }

// Sets its flag when the routine's frame is destroyed.
struct DestroyedFlag {
    bool* destroyed;
    ~DestroyedFlag() { *destroyed = true; }
};

Routine EveryWait(std::vector<std::string>& log) {
    log.push_back("start " + std::to_string(Frame()));
    co_await WaitForNextFrame{};
    log.push_back("next frame " + std::to_string(Frame()));
    co_await WaitForSeconds(0.5f);
    log.push_back("after 0.5 s " + std::to_string(Frame()));
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame " + std::to_string(Frame()));
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame " + std::to_string(Frame()));
}

Routine CountFrames(int& count, bool& destroyed) {
    // The loop below has no exit, so the flag can be set only by destroying the suspended routine
    // from outside.
    DestroyedFlag flag{&destroyed};
    for (;;) {
        ++count;
        co_await WaitForNextFrame{};
    }
}

Routine WaitOneSecond(int& resumedIn) {
    co_await WaitForSeconds(1.0f);
    resumedIn = Frame();
}

Routine StopsItsOwnRoutines(Component& owner, std::vector<std::string>& log) {
    co_await WaitForNextFrame{};
    // The routine is executing while it is being stopped, so its frame cannot vanish under it; it
    // carries on to the next co_await and is not resumed from there.
    StopAllRoutines(owner);
    log.push_back("runs on to its next wait");
    co_await WaitForNextFrame{};
    log.push_back("never");
}

Routine Throws(int& steps) {
    ++steps;
    co_await WaitForNextFrame{};
    throw std::runtime_error("boom");
}

class RoutinesTest : public ::testing::Test {
protected:
    // What the routines write to outlives the world, which destroys those still running.
    std::vector<std::string> log;
    int count = 0;
    int otherCount = 0;
    bool destroyed = false;
    bool otherDestroyed = false;
    World world;
    // Must stay declared after `world`, since members are initialized in declaration order and
    // this one is created from it.
    FrameHooks& hooks = world.CreateGameObject("hooks").AddComponent<FrameHooks>();
};

TEST_F(RoutinesTest, FirstStepRunsAtOnceAndEachWaitResumesInItsPlaceOfTheFrame) {
    hooks.onUpdate = [&] {
        if (Frame() == 1) log.push_back("update 1");
    };
    hooks.onLateUpdate = [&] {
        if (Frame() >= 31) log.push_back("late update " + std::to_string(Frame()));
    };
    StartRoutine(hooks, EveryWait(log));
    EXPECT_EQ(log, std::vector<std::string>{"start 0"});
    world.StepFrames(32);
    // The 0.5 s wait begins in frame 1 and takes 30 frames, so it resumes in 31, ahead of
    // LateUpdate. The first end-of-frame wait ends in that same frame; the second begins at the
    // end of 31 and therefore lasts until the end of 32.
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "update 1", "next frame 1", "after 0.5 s 31", "late update 31",
                                             "end of frame 31", "late update 32", "end of frame 32"}));
    EXPECT_EQ(world.GetRoutines().CountOf(hooks), 0);
}

TEST(RoutineTimingTest, WaitForSecondsResumesInTheFrameWhereTheTimeIsReached) {
    struct Case {
        float deltaTime;
        int frame;
    };
    for (const Case c : {Case{1.0f / 60.0f, 60}, Case{1.0f / 50.0f, 50}, Case{0.1f, 10}}) {
        int resumedIn = -1;
        WorldConfig config;
        config.deltaTime = c.deltaTime;
        World world(config);
        FrameHooks& hooks = world.CreateGameObject("hooks").AddComponent<FrameHooks>();
        StartRoutine(hooks, WaitOneSecond(resumedIn));
        world.StepFrames(c.frame - 1);
        EXPECT_EQ(resumedIn, -1) << c.deltaTime;
        world.Step();
        EXPECT_EQ(resumedIn, c.frame) << c.deltaTime;
    }
}

TEST_F(RoutinesTest, WaitBegunInUpdateCountsFromThatFrame) {
    int resumedIn = -1;  // the routine has ended before the test does
    hooks.onUpdate = [&] {
        // Routines are stepped later in this same frame, but frame 5 must not count towards the
        // wait: 60 further frames give 65.
        if (Frame() == 5) StartRoutine(hooks, WaitOneSecond(resumedIn));
    };
    world.StepFrames(70);
    EXPECT_EQ(resumedIn, 65);
}

TEST_F(RoutinesTest, StopAllEndsOnlyThatComponentsRoutinesAtOnce) {
    FrameHooks& other = world.CreateGameObject("other").AddComponent<FrameHooks>();
    StartRoutine(hooks, CountFrames(count, destroyed));
    StartRoutine(other, CountFrames(otherCount, otherDestroyed));
    world.StepFrames(3);
    StopAllRoutines(hooks);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(world.GetRoutines().CountOf(hooks), 0);
    world.StepFrames(3);
    // One count from the start itself plus one for each of the 3 frames; the other routine goes on
    // for 6 frames and reaches 7.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(otherCount, 7);
    EXPECT_FALSE(otherDestroyed);
    EXPECT_EQ(world.GetRoutines().CountOf(other), 1);
}

TEST_F(RoutinesTest, RoutineThatStopsItsOwnComponentRunsOnToItsNextWait) {
    StartRoutine(hooks, StopsItsOwnRoutines(hooks, log));
    world.StepFrames(5);
    EXPECT_EQ(log, std::vector<std::string>{"runs on to its next wait"});
    EXPECT_EQ(world.GetRoutines().CountOf(hooks), 0);
}

TEST(RoutineLifetimeTest, RoutineEndsWhenItsComponentOrObjectIsDestroyed) {
    struct Case {
        const char* name;
        bool destroyObject;    // else the component alone
        bool destroyInUpdate;  // else between frames
    };
    const Case cases[] = {
        {"component destroyed", false, false},
        {"object destroyed", true, false},
        {"object destroyed in Update, before routines resume", true, true},
    };
    for (const Case& c : cases) {
        int count = 0;
        bool destroyed = false;
        World world;
        GameObject& owner = world.CreateGameObject("owner");
        FrameHooks& hooks = owner.AddComponent<FrameHooks>();
        StartRoutine(hooks, CountFrames(count, destroyed));
        world.StepFrames(3);
        // The cast gives both branches of the conditional a common type, since GameObject* and
        // FrameHooks* have none of their own.
        const auto destroy = [&] { Destroy(c.destroyObject ? static_cast<Object*>(&owner) : &hooks); };
        if (c.destroyInUpdate)
            hooks.onUpdate = destroy;  // its own Update: it runs once, then the component is gone
        else
            destroy();
        world.StepFrames(3);
        // The count is the same when destroyed in Update: frame 4 removes the owner before
        // routines resume, so the fourth resumption does not happen.
        EXPECT_EQ(count, 4) << c.name;
        EXPECT_TRUE(destroyed) << c.name;
    }
}

TEST_F(RoutinesTest, RoutineStartedOnAComponentBeingDestroyedNeverRuns) {
    Destroy(&hooks);
    StartRoutine(hooks, CountFrames(count, destroyed));
    // Zero shows that calling the coroutine does not run its body; StartRoutine does that, and
    // here it refuses to.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(world.GetRoutines().CountOf(hooks), 0);
}

TEST_F(RoutinesTest, ThrowingRoutineEndsAndTheOthersGoOn) {
    LogCapture capture;
    int steps = 0;
    StartRoutine(hooks, Throws(steps));
    StartRoutine(hooks, CountFrames(count, destroyed));
    world.StepFrames(3);
    // The step is counted before the first wait; the throw comes on resuming in frame 1 and goes
    // to the log instead of out of StepFrames.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(capture.Count(LogLevel::Exception, "A routine ended with an exception: boom"), 1);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(world.GetRoutines().CountOf(hooks), 1);
}

}  // namespace
