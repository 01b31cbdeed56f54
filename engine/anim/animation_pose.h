#pragma once
// AnimationPose: what a clip writes when it is sampled: the local placement of each part it
// moves. Every part any clip of the player has moved starts each sample at its rest placement.

#include "engine/anim/model_parts.h"
#include "engine/anim/part_transform.h"

#include <string_view>
#include <vector>

namespace engine {

class AnimationPose {
public:
    explicit AnimationPose(ModelParts& parts) : m_parts(parts) {}

    // The part's placement before any clip moved it.
    PartTransform Rest(std::string_view part);
    void Set(std::string_view part, const PartTransform& local);

    // Every known part back at rest.
    void Reset();
    // One placement per known part, index for index with the model's parts.
    const std::vector<PartTransform>& Placements();

private:
    void Cover();

    ModelParts& m_parts;
    std::vector<PartTransform> m_placements;
};

}  // namespace engine
