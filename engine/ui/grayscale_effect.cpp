/*
 * Picks a target colour for the mode, then blends towards it by the strength.
 */
#include "engine/ui/grayscale_effect.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GrayscaleEffect::SetStrength(float strength) {
    // NaN needs its own test, since clamp would let it through.
    m_strength = std::isnan(strength) ? 0.0f : std::clamp(strength, 0.0f, 1.0f);
}

glm::vec4 GrayscaleEffect::Apply(const glm::vec4& color) const {
    if (!IsActiveAndEnabled()) return color;
    const glm::vec3 rgb(color);
    // The weights add up to 1, so white and greys keep their brightness.
    const float luma = glm::dot(rgb, glm::vec3(0.299f, 0.587f, 0.114f));
    glm::vec3 target = rgb;
    switch (m_mode) {
        case Mode::None:
            break;
        case Mode::Grayscale:
            target = glm::vec3(luma);
            break;
        case Mode::Sepia:
            // White would give a red of 1.07, hence the cap at 1.
            target = glm::min(glm::vec3(luma * 1.07f, luma * 0.74f, luma * 0.43f), glm::vec3(1.0f));
            break;
        case Mode::Negative:
            target = glm::vec3(1.0f) - rgb;
            break;
    }
    return glm::vec4(glm::mix(rgb, target, m_strength), color.w);
}

}  // namespace engine
