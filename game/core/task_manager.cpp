#include "game/core/task_manager.h"

#include "engine/core/log.h"

namespace Kavo::StateManagement {

TaskManager::~TaskManager() {
    for (const TaskData& data : m_tasks) data.Task->m_taskManager = nullptr;
}

int64_t TaskManager::CreateState() {
    if (m_lastStateId >= kMaxStates) {
        engine::Log::Error("[TaskManager] - all {0} sub-states are in use; no new one can be created", kMaxStates);
        return 0;
    }
    return static_cast<int64_t>(uint64_t{1} << m_lastStateId++);
}

int64_t TaskManager::AllStates() const {
    if (m_lastStateId >= kMaxStates - 1) return ~int64_t{0};
    return static_cast<int64_t>((uint64_t{1} << (m_lastStateId + 1)) - 1);
}

void TaskManager::ChangeState(int64_t stateId) {
    m_currentState = stateId;
    SetTasksActive(false, stateId);
    SetTasksActive(true, stateId);
}

// One pass over the tasks registered when the change began; those that Show adds wait for
// the next change.
void TaskManager::SetTasksActive(bool active, int64_t stateId) {
    const size_t count = m_tasks.size();
    for (size_t i = 0; i < count && i < m_tasks.size(); ++i) {
        const TaskData data = m_tasks[i];  // keeps the task alive through its Show
        if (ContainState(data.ActiveStates, stateId) == active) data.Task->SetActive(active);
    }
}

void TaskManager::AddTask(std::shared_ptr<StateManagement::Task> task, int64_t activeStates) {
    task->m_taskManager = this;
    m_tasks.push_back({std::move(task), activeStates});
}

void TaskManager::Update(float deltaTime) {
    // By index and re-reading the length: a task's tick may add tasks or destroy them all.
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        const std::shared_ptr<StateManagement::Task> task = m_tasks[i].Task;
        if (task->Active()) task->Update(deltaTime);
    }
}

void TaskManager::Destroy() {
    std::vector<TaskData> tasks;
    tasks.swap(m_tasks);
    for (TaskData& data : tasks) {
        data.Task->m_taskManager = nullptr;
        data.Task->Destroy();
        m_destroyedTasks.push_back(std::move(data.Task));
    }
    m_lastStateId = 0;
}

}  // namespace Kavo::StateManagement
