#pragma once
// StateManager: runs one state at a time and forwards the per-frame tick to it unless paused.
// States are shared records. A replaced state is kept alive until the next tick, so that a
// state or one of its tasks may change the state from inside its own handler or tick.

#include "game/core/interfaces.h"
#include "game/core/state.h"

#include <memory>
#include <vector>

namespace Kavo::StateManagement {

class StateManager : public IUpdate {
public:
    bool IsPause() const { return m_isPause; }
    void SetIsPause(bool isPause) { m_isPause = isPause; }
    const std::shared_ptr<State>& CurrentState() const { return m_currentState; }

    // Destroys the current state, then makes newState current; nothing is called on the new
    // state. Passing the current state destroys it and keeps it current.
    void ChangeState(std::shared_ptr<State> newState);
    void Update(float deltaTime) override;

private:
    bool m_isPause = false;
    std::shared_ptr<State> m_currentState;
    std::vector<std::shared_ptr<State>> m_replacedStates;
};

}  // namespace Kavo::StateManagement
