#pragma once
// PlayerRankUnitColumn: stacks the active rows under its element top to bottom, `Spacing`
// canvas units apart, the first at anchored y 0. It lays them out every frame, as a vertical
// layout group would, so rows shown or hidden close up at once; only y is set, so a row's
// sideways slide is left alone.

#include "engine/core/component.h"

class PlayerRankUnitColumn : public engine::Component {
public:
    // Set by the template.
    float Spacing = 150.0f;

    void LateUpdate() override;
};
