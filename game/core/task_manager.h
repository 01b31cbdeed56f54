#pragma once
// TaskManager: a state's tasks and its sub-states. Every sub-state is one bit of a 64-bit
// mask; a task is active while the current sub-state's bits are all in its mask.

#include "game/core/interfaces.h"
#include "game/core/task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kavo::StateManagement {

class TaskManager : public IUpdate, public IDestroyable {
public:
    struct TaskData {
        std::shared_ptr<StateManagement::Task> Task;
        int64_t ActiveStates;
    };

    static constexpr int kMaxStates = 64;

    explicit TaskManager(StateManager& stateManager) : m_stateManager(&stateManager) {}
    ~TaskManager() override;
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    StateManager& GetStateManager() const { return *m_stateManager; }
    // The mask last passed to ChangeState.
    int64_t CurrentState() const { return m_currentState; }

    // The next sub-state's flag: 1, 2, 4, ... After the 64th it writes an error line and
    // returns 0, the sub-state every mask contains.
    int64_t CreateState();
    // Bits 0 to the number of sub-states made so far, both ends included: 1 on a fresh
    // manager, 15 after three sub-states.
    int64_t AllStates() const;
    // Deactivates every task whose mask misses a bit of stateId, then activates the others:
    // each task's Show runs once.
    void ChangeState(int64_t stateId);
    // The task keeps its Active flag until the next ChangeState.
    void AddTask(std::shared_ptr<StateManagement::Task> task, int64_t activeStates);
    const std::vector<TaskData>& Tasks() const { return m_tasks; }

    // Ticks the active tasks in registration order.
    void Update(float deltaTime) override;
    // Destroys every task and forgets them and the sub-states; CurrentState stays.
    void Destroy() override;

private:
    static bool ContainState(int64_t stateFlags, int64_t stateId) { return (stateId & ~stateFlags) == 0; }
    void SetTasksActive(bool active, int64_t stateId);

    StateManager* m_stateManager;
    int64_t m_currentState = 0;
    std::vector<TaskData> m_tasks;
    int m_lastStateId = 0;
    // Destroyed tasks live on with the manager, so a task's own handler may destroy it.
    std::vector<std::shared_ptr<StateManagement::Task>> m_destroyedTasks;
};

}  // namespace Kavo::StateManagement
