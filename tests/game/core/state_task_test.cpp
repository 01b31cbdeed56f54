/*
 * The state machinery is tested from the inside out: tasks within a task manager, states within a
 * state manager, and a component that drives both each frame. A state owns a task manager whose
 * sub-states are bits, and a task runs while its mask holds every bit of the current sub-state.
 * Changing state destroys the old state's tasks and event listeners, even when the call comes from
 * one of those tasks. Most tests read a shared list of recorded calls, which shows the order of
 * events as well as their number.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/base_engine.h"
#include "game/core/event_manager.h"
#include "game/core/singleton.h"
#include "game/core/state_manager.h"
#include "game/core/task_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Kavo::Singleton;
using Kavo::Event::EventData;
using Kavo::Event::EventManager;
using namespace Kavo::StateManagement;

namespace {

// Shared by all recording tasks, so calls from different tasks appear in one sequence. Tests clear
// it just before the part they want to check.
std::vector<std::string> g_calls;

// Records every Show and tick under its name.
class RecordingTask : public Task {
public:
    RecordingTask(CreationKey key, std::string name) : Task(key), m_name(std::move(name)) {
        // Not yet in a manager when the creation Show arrives.
        EXPECT_EQ(GetTaskManager(), nullptr);
    }
    void Show(bool show) override { g_calls.push_back(m_name + (show ? ".Show(true)" : ".Show(false)")); }
    void Update(float deltaTime) override {
        g_calls.push_back(m_name + ".Update");
        // The tick is recorded before the callback runs, so whatever the callback triggers appears
        // after it in the list.
        if (onUpdate) onUpdate(deltaTime);
    }
    std::function<void(float)> onUpdate;

private:
    std::string m_name;
};

// Adds nothing to State, so what the tests see comes from State and its managers alone.
class PlainState : public State {
public:
    explicit PlainState(StateManager& manager) : State(manager) {}
};

class TaskManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // Creating the task already triggers its first Show; adding it to the manager is a separate,
    // later step.
    std::shared_ptr<RecordingTask> Add(const std::string& name, int64_t mask) {
        auto task = Task::Create<RecordingTask>(name);
        tasks.AddTask(task, mask);
        return task;
    }
    std::vector<std::string> ActiveNames(const std::vector<std::pair<std::string, std::shared_ptr<RecordingTask>>>& all) {
        std::vector<std::string> names;
        for (const auto& [name, task] : all)
            if (task->Active()) names.push_back(name);
        return names;
    }

    engine::World world;
    StateManager states;
    // Declared after the state manager because it is constructed with a reference to it.
    TaskManager tasks{states};
};

TEST_F(TaskManagerTest, SubStateFlagsAreSingleBitsAndAllStatesHasOneBitMore) {
    // The mask covers the bits created so far and one more: 1 with none created, and 1 + 2 + 4 + 8
    // = 15 after three.
    EXPECT_EQ(tasks.AllStates(), 1);
    EXPECT_EQ(tasks.CreateState(), 1);
    EXPECT_EQ(tasks.CreateState(), 2);
    EXPECT_EQ(tasks.CreateState(), 4);
    EXPECT_EQ(tasks.AllStates(), 15);
    // Three bits exist already, so these 60 calls use up bits 3 to 62 and leave only the sign bit.
    for (int i = 3; i < 63; ++i) tasks.CreateState();
    EXPECT_EQ(tasks.CreateState(), INT64_MIN);  // bit 63, the 64th sub-state
    // With all 64 bits set the signed value is -1, so flags must be compared as bit patterns and
    // not by size.
    EXPECT_EQ(tasks.AllStates(), -1);

    engine::LogCapture log;
    // Zero marks the failure. It is no usable flag, since as a mask it matches only sub-state 0,
    // and the mask of all states stays unchanged.
    EXPECT_EQ(tasks.CreateState(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[TaskManager] - all 64 sub-states are in use; no new one can be created"), 1);
    EXPECT_EQ(tasks.AllStates(), -1);
}

TEST_F(TaskManagerTest, ChangeStateActivatesExactlyTheTasksWhoseMaskHoldsEveryBit) {
    const int64_t a = tasks.CreateState(), b = tasks.CreateState(), c = tasks.CreateState();
    const std::vector<std::pair<std::string, std::shared_ptr<RecordingTask>>> all{
        {"none", Add("none", 0)}, {"a", Add("a", a)}, {"ab", Add("ab", a | b)},
        {"bc", Add("bc", b | c)}, {"all", Add("all", tasks.AllStates())},
    };
    // A task is active when mask & state equals state. For a | b = 3 the mask of "a" gives 1 and
    // fails, while that of "ab" gives 3 and passes. State 0 asks for no bits, so every task
    // passes, even the one with mask 0.
    const std::vector<std::pair<int64_t, std::vector<std::string>>> cases{
        {0, {"none", "a", "ab", "bc", "all"}},
        {a, {"a", "ab", "all"}},
        {b, {"ab", "bc", "all"}},
        {a | b, {"ab", "all"}},
        {a | b | c, {"all"}},
        {8, {"all"}},  // bit 3 is in AllStates though never created
    };
    for (const auto& [stateId, active] : cases) {
        tasks.ChangeState(stateId);
        EXPECT_EQ(tasks.CurrentState(), stateId);
        EXPECT_EQ(ActiveNames(all), active) << "state " << stateId;
    }
}

TEST_F(TaskManagerTest, EveryTaskShowsOnceAtCreationAndOncePerChangeDeactivationsFirst) {
    const int64_t a = tasks.CreateState(), b = tasks.CreateState();
    Add("x", a);
    Add("y", b);
    Add("z", a);
    // Each task is shown once on creation, before any sub-state has been chosen.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x.Show(true)", "y.Show(true)", "z.Show(true)"}));

    g_calls.clear();
    tasks.ChangeState(b);
    // The two tasks being switched off come first, in the order they were added, although "y" was
    // added between them. So the old tasks are hidden before the new one appears.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x.Show(false)", "z.Show(false)", "y.Show(true)"}));
    g_calls.clear();
    tasks.ChangeState(b);  // unchanged flags still reach Show
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x.Show(false)", "z.Show(false)", "y.Show(true)"}));
}

TEST_F(TaskManagerTest, TaskAddedAfterAChangeKeepsItsFlagUntilTheNext) {
    const int64_t a = tasks.CreateState(), b = tasks.CreateState();
    tasks.ChangeState(a);
    auto late = Add("late", b);
    // Adding a task doesn't check its mask against the current sub-state: it stays active until
    // the next change, even one to the same sub-state, applies the mask.
    EXPECT_TRUE(late->Active());
    EXPECT_EQ(late->GetTaskManager(), &tasks);
    EXPECT_EQ(late->GetStateManager(), &states);
    tasks.ChangeState(a);
    EXPECT_FALSE(late->Active());
}

TEST_F(TaskManagerTest, UpdateTicksOnlyActiveTasksInRegistrationOrder) {
    const int64_t a = tasks.CreateState(), b = tasks.CreateState();
    Add("first", a);
    Add("second", b);
    Add("third", a | b);
    Add("fourth", a);
    tasks.ChangeState(a);
    g_calls.clear();
    tasks.Update(0.1f);
    // The second task is inactive and skipped; the others keep the order in which they were added.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Update", "third.Update", "fourth.Update"}));
}

TEST_F(TaskManagerTest, DestroyEndsTheTasksAndForgetsTheSubStates) {
    const int64_t a = tasks.CreateState();
    tasks.CreateState();
    auto task = Add("t", a);
    int heard = 0;
    task->ListenForEvent(5, [&](const EventData&) { ++heard; });
    tasks.ChangeState(a);

    tasks.Destroy();
    // The test still holds the task, so it outlives the manager's Destroy and can be seen to have
    // lost its link and its listener.
    EXPECT_EQ(task->GetTaskManager(), nullptr);
    EXPECT_FALSE(task->IsListener(5));
    Singleton<EventManager>::Instance().SendEvent(5);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(tasks.Tasks().empty());
    // The current sub-state keeps its old value, while the numbering of new ones starts again from
    // 1.
    EXPECT_EQ(tasks.CurrentState(), a);
    EXPECT_EQ(tasks.CreateState(), 1);
    g_calls.clear();
    tasks.Update(0.1f);
    EXPECT_TRUE(g_calls.empty());
}

// Takes over the fixture for its world, state manager and cleared call list.
class StateManagerTest : public TaskManagerTest {};

TEST_F(StateManagerTest, ChangeStateDestroysTheOldStateAndTouchesNothingOfTheNew) {
    auto first = std::make_shared<PlainState>(states);
    auto task = Task::Create<RecordingTask>("t");
    first->GetTaskManager().AddTask(task, 0);
    int heard = 0;
    first->ListenForEvent(5, [&](const EventData&) { ++heard; });
    states.ChangeState(first);
    EXPECT_EQ(states.CurrentState(), first);
    // Becoming the current state doesn't disturb a listener that was added beforehand.
    EXPECT_TRUE(first->IsListener(5));

    auto second = std::make_shared<PlainState>(states);
    states.ChangeState(second);
    EXPECT_EQ(states.CurrentState(), second);
    EXPECT_FALSE(first->IsListener(5));
    // Destroying the state reaches its tasks too: the task loses its manager although the test
    // still holds a pointer to it.
    EXPECT_EQ(task->GetTaskManager(), nullptr);
    Singleton<EventManager>::Instance().SendEvent(5);
    EXPECT_EQ(heard, 0);

    // The current state passed again is destroyed and stays current.
    auto secondTask = Task::Create<RecordingTask>("s");
    second->GetTaskManager().AddTask(secondTask, 0);
    states.ChangeState(second);
    EXPECT_EQ(states.CurrentState(), second);
    // Passing the current state again doesn't restart it: its tasks are gone and would have to be
    // added anew.
    EXPECT_TRUE(second->GetTaskManager().Tasks().empty());
}

TEST_F(StateManagerTest, PausedManagerTicksNothingButStillChangesStates) {
    auto state = std::make_shared<PlainState>(states);
    state->GetTaskManager().AddTask(Task::Create<RecordingTask>("t"), 0);
    states.ChangeState(state);
    states.SetIsPause(true);
    // Drops the Show recorded on creation, so an empty list below means that no tick got through.
    g_calls.clear();
    states.Update(0.1f);
    EXPECT_TRUE(g_calls.empty());

    auto next = std::make_shared<PlainState>(states);
    states.ChangeState(next);
    EXPECT_EQ(states.CurrentState(), next);
    // The old state was destroyed during the pause, so pausing holds back only the ticks and not
    // the clean-up.
    EXPECT_TRUE(state->GetTaskManager().Tasks().empty());
    states.SetIsPause(false);
    states.Update(0.1f);
    EXPECT_TRUE(g_calls.empty());  // the new state has no tasks
}

TEST_F(StateManagerTest, TaskMayReplaceItsOwnStateFromItsHandlerOrItsTick) {
    auto makeState = [this](const std::string& name) {
        auto state = std::make_shared<PlainState>(states);
        auto task = Task::Create<RecordingTask>(name);
        state->GetTaskManager().AddTask(task, 0);
        return std::pair{state, task};
    };
    {
        auto [state, task] = makeState("handler");
        // The handler captures a plain pointer, because a shared one stored inside the task would
        // keep the task alive by itself and hide what this test checks.
        RecordingTask* raw = task.get();
        task->ListenForEvent(7, [this, raw](const EventData&) {
            states.ChangeState(std::make_shared<PlainState>(states));
            raw->Show(true);  // still alive after its state was replaced
        });
        states.ChangeState(state);
    }  // only the managers hold the state and its task now
    Singleton<EventManager>::Instance().SendEvent(7);
    {
        auto [state, task] = makeState("ticking");
        RecordingTask* raw = task.get();
        task->onUpdate = [this, raw](float) {
            states.ChangeState(std::make_shared<PlainState>(states));
            // A second change within the same tick: the ticking task's state is now two states
            // back, and the task must still live until its tick returns.
            states.ChangeState(std::make_shared<PlainState>(states));
            raw->Show(false);
        };
        // Placed after the ticking task, so it would be next in line. Its tick must not run, since
        // its state is destroyed before its turn.
        state->GetTaskManager().AddTask(Task::Create<RecordingTask>("never"), 0);
        states.ChangeState(state);
    }
    // Drops the Show calls from creation and from the event handler above.
    g_calls.clear();
    states.Update(0.1f);
    states.Update(0.1f);
    // The first update gives both entries. The second reaches the latest state, which has no
    // tasks, and adds nothing.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ticking.Update", "ticking.Show(false)"}));
}

// A component that runs two states: it starts in "idle" and each tick is counted by its task.
class TestEngine : public Kavo::BaseEngine {
public:
    // Runs while the component is being added, so the idle state is in place before the first
    // frame.
    void Initialize() override {
        initialized = true;
        auto idle = std::make_shared<PlainState>(m_stateManager);
        idle->GetTaskManager().AddTask(Task::Create<RecordingTask>("idle"), 0);
        m_stateManager.ChangeState(idle);
    }
    bool initialized = false;
    StateManager& States() { return m_stateManager; }
};

TEST_F(StateManagerTest, BaseEngineInitializesAtCreationAndTicksEveryFrame) {
    g_calls.clear();
    TestEngine& component = world.CreateGameObject("engine").AddComponent<TestEngine>();
    EXPECT_TRUE(component.initialized);
    // Adding the component has shown the task but not ticked it yet; ticks come only with the
    // world's steps.
    EXPECT_EQ(g_calls, std::vector<std::string>{"idle.Show(true)"});
    world.StepFrames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"idle.Show(true)", "idle.Update", "idle.Update"}));

    // Null is accepted and leaves no current state. The next step must then tick nothing, so the
    // list stays at three entries.
    component.States().ChangeState(nullptr);
    world.Step();
    EXPECT_EQ(g_calls.size(), 3u);
}

}  // namespace
