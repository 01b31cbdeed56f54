#pragma once
// Graphic: the base of every drawn UI element (image, text label): a colour with alpha and
// whether it takes part in pointer raycasts.

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Graphic : public Component {
public:
    glm::vec4 Color() const { return m_color; }
    void SetColor(const glm::vec4& color) { m_color = color; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }

    // Enabled graphics of every world, in the order they were enabled.
    static const std::vector<Graphic*>& AllEnabled();
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec4 m_color{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_raycastTarget = true;
};

// The colour a graphic is drawn in: its own, recoloured by the enabled GrayscaleEffect on its
// object, with its alpha multiplied by the canvas groups around it.
glm::vec4 DisplayColor(const Graphic& graphic);
// Any colour of the graphic (a rich-text span's) recoloured and faded the same way.
glm::vec4 DisplayColor(const Graphic& graphic, glm::vec4 color);

}  // namespace engine
