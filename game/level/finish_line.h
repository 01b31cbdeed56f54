#pragma once
// FinishLine: a trigger near the end of the track; every entry of the player's character
// reports the arrival on the bus.

#include "engine/core/component.h"

class FinishLine : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
