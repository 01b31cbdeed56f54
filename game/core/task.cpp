/*
 * Finds the state manager through the task manager, giving null without one.
 */
#include "game/core/task.h"

#include "game/core/task_manager.h"

namespace Kavo::StateManagement {

StateManager* Task::GetStateManager() const { return m_taskManager ? &m_taskManager->GetStateManager() : nullptr; }

}  // namespace Kavo::StateManagement
