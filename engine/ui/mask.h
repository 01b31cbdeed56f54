#pragma once
// Mask: clips the UI elements below it to its own rectangle while it is enabled; outside the
// rectangle they are neither drawn nor hit by the pointer.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class Mask : public Component {
public:
    // Whether the mask is on and the world point lies outside its rectangle.
    bool ClipsWorldPoint(const glm::vec3& world) const;
};

}  // namespace engine
