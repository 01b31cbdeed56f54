/*
 * Steps a world frame by frame and checks in which frame a timer fires and when it leaves the
 * manager's list. Timers built by the fixture log the frame number under their name in a shared
 * map, so a test registers timers, steps the world and compares that map. Registration order
 * matters, because the manager walks its list while callbacks may add or remove entries. The last
 * test drives a bare timer by hand, with no world.
 */
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/core/singleton.h"
#include "game/core/timer_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using Kavo::Singleton;
using Kavo::Timer::BaseTimer;
using Kavo::Timer::TimerManager;

namespace {

// A quarter of a second per frame keeps the countdown arithmetic exact.
engine::WorldConfig QuarterSecondFrames() {
    engine::WorldConfig config;
    config.deltaTime = 0.25f;
    config.fixedDeltaTime = 0.25f;
    return config;
}

class TimerTest : public ::testing::Test {
protected:
    // A timer that records the frame it fired in under its name.
    std::shared_ptr<BaseTimer> Make(const std::string& name, float duration,
                                    std::function<void()> alsoOnFire = {}) {
        // The callback keeps its own copies of the name and the extra action but points back to
        // the fixture, so it may only run while the fixture lives. The frame is recorded before
        // the extra action runs, so the entry exists whatever that action does to the list.
        return std::make_shared<BaseTimer>(duration, [this, name, alsoOnFire](const std::any&) {
            fired[name].push_back(engine::Time::FrameCount());
            if (alsoOnFire) alsoOnFire();
        });
    }
    TimerManager& Timers() { return Singleton<TimerManager>::Instance(); }

    engine::World world{QuarterSecondFrames()};
    std::map<std::string, std::vector<int>> fired;
};

TEST_F(TimerTest, FiresOnceInTheFrameTheTimeRunsOutAndIsDroppedThen) {
    Timers().Add(Make("half", 0.5f));
    Timers().Add(Make("zero", 0.0f));
    Timers().Add(Make("negative", -1.0f));
    // 0.6 is no multiple of the frame time: 0.35 and 0.1 are left after two frames, and the third
    // takes it below zero.
    Timers().Add(Make("odd", 0.6f));
    world.StepFrames(5);
    EXPECT_EQ(fired, (std::map<std::string, std::vector<int>>{
                         {"half", {2}}, {"zero", {1}}, {"negative", {1}}, {"odd", {3}}}));
    EXPECT_TRUE(Timers().Timers().empty());
}

TEST_F(TimerTest, CountsGameTime) {
    // Half speed makes each frame count 0.125 s, so 0.5 s takes four frames and not two.
    engine::Time::SetTimeScale(0.5f);
    Timers().Add(Make("scaled", 0.5f));
    world.StepFrames(4);
    EXPECT_EQ(fired["scaled"], std::vector<int>{4});
}

TEST_F(TimerTest, TimerAddedTwiceRunsDoubleSpeedFiresOnceAndBothEntriesGo) {
    const auto timer = Make("twice", 0.75f);
    Timers().Add(timer);
    Timers().Add(timer);
    world.Step();
    // Each frame takes 0.25 s off per entry, so 0.75 drops to 0.25 here. The check must come
    // before the map is indexed with "twice", which would insert an empty entry.
    EXPECT_TRUE(fired.empty());
    world.Step();  // runs out at the first entry; the second finds it done as well
    EXPECT_EQ(fired["twice"], std::vector<int>{2});
    EXPECT_TRUE(Timers().Timers().empty());

    // Running out at the second entry leaves the first one listed until the next frame.
    const auto late = Make("late", 1.0f);
    // Frame 3 takes 1.0 down to 0.5; in frame 4 the first entry leaves 0.25 and the second reaches
    // zero and fires.
    Timers().Add(late);
    Timers().Add(late);
    world.StepFrames(2);
    EXPECT_EQ(fired["late"], std::vector<int>{4});
    EXPECT_EQ(Timers().Timers().size(), 1u);
    world.Step();
    EXPECT_EQ(fired["late"], std::vector<int>{4});
    EXPECT_TRUE(Timers().Timers().empty());
}

TEST_F(TimerTest, RemovalUnderTheWalkSkipsTheTimerBehindTheCurrentPosition) {
    struct Case {
        std::string what;
        std::vector<std::string> order;  // "remover" fires in frame 1 and removes `removed`
        std::string removed;
        std::map<std::string, std::vector<int>> expected;
    };
    // Removing an entry at or before the current position moves the following ones up by one, and
    // the walk then steps over the next timer. In the first case "next" misses frame 1 and needs
    // frames 2 and 3 for its 0.5 s, while "after" gets frames 1 and 2. Removing a later entry
    // shifts nothing that is still to be visited except what stood behind it.
    const std::vector<Case> cases{
        {"itself", {"remover", "next", "after"}, "remover", {{"remover", {1}}, {"next", {3}}, {"after", {2}}}},
        {"an earlier one", {"early", "remover", "next"}, "early", {{"remover", {1}}, {"next", {3}}}},
        {"a later one", {"remover", "next", "later"}, "later", {{"remover", {1}}, {"next", {2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World caseWorld{QuarterSecondFrames()};
        fired.clear();
        std::map<std::string, std::shared_ptr<BaseTimer>> timers;
        for (const std::string& name : c.order) {
            // The victim is looked up when the callback fires, not when it is made, so it may be
            // created after the remover. The captured references stay valid because the stepping
            // happens within the same loop pass.
            if (name == "remover")
                timers[name] = Make(name, 0.25f, [&] { Timers().Remove(timers[c.removed]); });
            else
                timers[name] = Make(name, name == "early" ? 10.0f : 0.5f);
            Timers().Add(timers[name]);
        }
        caseWorld.StepFrames(4);
        EXPECT_EQ(fired, c.expected);
    }
}

TEST_F(TimerTest, TimerAddedByACallbackRunsInTheSameFrame) {
    // The new entry goes behind the running one, so the walk still reaches it in frame 1.
    Timers().Add(Make("first", 0.25f, [this] { Timers().Add(Make("added", 0.0f)); }));
    world.Step();
    EXPECT_EQ(fired, (std::map<std::string, std::vector<int>>{{"first", {1}}, {"added", {1}}}));
    EXPECT_TRUE(Timers().Timers().empty());
}

TEST_F(TimerTest, TimerWithoutCallbackFinishesSilentlyAndDoneTimersNeverFireAgain) {
    const auto silent = std::make_shared<BaseTimer>(0.25f);
    Timers().Add(silent);
    world.Step();
    EXPECT_TRUE(silent->IsDone());
    EXPECT_TRUE(Timers().Timers().empty());

    const auto once = Make("once", 0.0f);
    Timers().Add(once);
    world.Step();
    Timers().Add(once);  // registered anew after it was done
    world.StepFrames(2);
    EXPECT_EQ(fired["once"], std::vector<int>{2});
    EXPECT_TRUE(Timers().Timers().empty());
}

TEST_F(TimerTest, CallbackReceivesTheTimersPayload) {
    std::string received;
    // The payload is passed as a std::string because any_cast needs the exact stored type; a bare
    // literal would be held as a char pointer and the cast would throw.
    Timers().Add(std::make_shared<BaseTimer>(
        0.0f, [&](const std::any& data) { received = std::any_cast<std::string>(data); }, std::string("sfx source")));
    world.Step();
    EXPECT_EQ(received, "sfx source");
}

TEST(BaseTimerTest, CountsDownBelowZeroWithoutFiringTwice) {
    int calls = 0;
    BaseTimer timer(0.5f, [&](const std::any&) { ++calls; });
    // 0.5 goes to 0.25, then to -0.25 where it fires, then to -0.75 without a second call.
    timer.Update(0.25f);
    EXPECT_FALSE(timer.IsDone());
    timer.Update(0.5f);
    timer.Update(0.5f);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_EQ(calls, 1);
}

}  // namespace
