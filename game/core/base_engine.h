#pragma once
// BaseEngine: a component that runs its behaviour as states. At creation the derived
// component sets its states up in Initialize; every frame the current state is ticked with
// the frame's game time.

#include "engine/core/component.h"
#include "game/core/interfaces.h"
#include "game/core/state_manager.h"

namespace Kavo {

class BaseEngine : public engine::Component, public IInitialize {
public:
    void Awake() final { Initialize(); }
    void Update() override;

protected:
    StateManagement::StateManager m_stateManager;
};

}  // namespace Kavo
