#pragma once
// PopInLook: each time its object is switched on, it grows from nothing to its size with a
// little overshoot, so a newly shown thing never simply appears. Its size is the object's
// scale when the component is added.

#include "engine/core/component.h"

#include <glm/glm.hpp>

class PopInLook : public engine::Component {
public:
    static constexpr float kTime = 0.2f;

    void Awake() override;
    void OnEnable() override;

private:
    glm::vec3 m_size{1.0f};
};
