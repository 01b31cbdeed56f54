#pragma once
// Rotate: spins its object about its own axes by eulerAngles x speed degrees per second.

#include "engine/core/component.h"

#include <glm/glm.hpp>

class Rotate : public engine::Component {
public:
    // Set by the scene or template.
    float speed = 0.0f;
    glm::vec3 eulerAngles{0.0f};

    void Update() override;
};
