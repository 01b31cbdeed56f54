#pragma once
// A component that runs test code in Update and LateUpdate, to start things mid-frame.

#include "engine/core/component.h"

#include <functional>

namespace engine::testing {

class FrameHooks : public Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

}  // namespace engine::testing
