#pragma once
// BillboardFx: turns its object every frame to look the way the main camera looks, its up axis
// following the camera's up. Without a main camera (or one without its camera) it stays put.

#include "engine/core/component.h"

class BillboardFx : public engine::Component {
public:
    void Update() override;
};
