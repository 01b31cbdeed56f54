#pragma once
// WNDRotator: spins its object about its own axes by rotationSpeed degrees every physics step.

#include "engine/core/component.h"

#include <glm/glm.hpp>

class WNDRotator : public engine::Component {
public:
    // Set by the scene or template.
    glm::vec3 rotationSpeed{0.0f};

    void FixedUpdate() override;
};
