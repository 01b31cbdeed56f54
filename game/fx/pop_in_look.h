#pragma once
// PopInLook: each time its object is switched on, it grows from nothing to its full size with
// a little overshoot, so a newly shown thing never simply appears.

#include "engine/core/component.h"

class PopInLook : public engine::Component {
public:
    static constexpr float kTime = 0.2f;

    void OnEnable() override;
};
