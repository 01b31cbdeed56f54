#pragma once
// GrayscaleEffect: recolours the UI element's graphic on the same object while the component
// is enabled. The mode picks the recolouring; strength blends from the plain colour (0) to the
// full effect (1).

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class GrayscaleEffect : public Component {
public:
    enum class Mode { None, Grayscale, Sepia, Negative };

    Mode EffectMode() const { return m_mode; }
    void SetEffectMode(Mode mode) { m_mode = mode; }
    float Strength() const { return m_strength; }
    // Clamped to 0..1.
    void SetStrength(float strength);

    // The colour as the effect draws it (alpha unchanged); the colour itself when the
    // component is off.
    glm::vec4 Apply(const glm::vec4& color) const;

private:
    Mode m_mode = Mode::Grayscale;
    float m_strength = 1.0f;
};

}  // namespace engine
