#pragma once
// EffectRecover: retires a spent effect a fixed time after each enabling: hands its object
// back to its object pool, or only deactivates it. Disabling cancels the pending retirement,
// so an object returned early never gets a late one.

#include "engine/core/component.h"
#include "engine/tween/delayed_calls.h"

class EffectRecover : public engine::Component {
public:
    // Set by the scene or template.
    bool m_isRecoverPool = false;
    bool m_onlyDeactivate = false;
    float m_actionTime = 0.0f;  // seconds after each enabling; 0 turns the component off

    void OnEnable() override;
    void OnDisable() override;

private:
    void Recover();

    engine::DelayedCallHandle m_timer;
};
