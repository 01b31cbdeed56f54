/*
 * Tears a state down, the listener base before the task manager.
 */
#include "game/core/state.h"

namespace Kavo::StateManagement {

void State::Destroy() {
    EventListener::Destroy();
    m_taskManager.Destroy();
}

}  // namespace Kavo::StateManagement
