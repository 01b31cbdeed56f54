/*
 * Swaps and ticks the current state, holding replaced ones until the next Update.
 */
#include "game/core/state_manager.h"

namespace Kavo::StateManagement {

void StateManager::ChangeState(std::shared_ptr<State> newState) {
    if (m_currentState) {
        m_currentState->Destroy();
        m_replacedStates.push_back(m_currentState);
    }
    m_currentState = std::move(newState);
}

void StateManager::Update(float deltaTime) {
    // Comes before the pause test, so replaced states are released while paused too.
    m_replacedStates.clear();
    if (!m_currentState || m_isPause) return;
    const std::shared_ptr<State> running = m_currentState;  // alive through its own tick
    running->Update(deltaTime);
}

}  // namespace Kavo::StateManagement
