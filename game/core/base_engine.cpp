/*
 * Passes the frame's delta time to the state manager, but only while it has a current state.
 */
#include "game/core/base_engine.h"

#include "engine/core/time.h"

namespace Kavo {

void BaseEngine::Update() {
    if (m_stateManager.CurrentState()) m_stateManager.Update(engine::Time::DeltaTime());
}

}  // namespace Kavo
