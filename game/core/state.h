#pragma once
// State: one state of a state manager, with its own task manager. Destroying it removes its
// event subscriptions, then destroys its tasks.

#include "game/core/event_listener.h"
#include "game/core/interfaces.h"
#include "game/core/task_manager.h"

namespace Kavo::StateManagement {

class StateManager;

class State : public Event::EventListener, public IUpdate {
public:
    StateManager& GetStateManager() const { return *m_stateManager; }
    TaskManager& GetTaskManager() { return m_taskManager; }
    const TaskManager& GetTaskManager() const { return m_taskManager; }

    // Ticks the state's tasks.
    void Update(float deltaTime) override { m_taskManager.Update(deltaTime); }
    void Destroy() override;

protected:
    explicit State(StateManager& stateManager) : m_stateManager(&stateManager), m_taskManager(stateManager) {}

private:
    StateManager* m_stateManager;
    TaskManager m_taskManager;
};

}  // namespace Kavo::StateManagement
