#pragma once
// SceneLighting: the light, fog and sky of a scene. The renderer uses the first enabled one of
// the current world, or these defaults when the scene has none.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

struct LightingSettings {
    glm::vec3 lightDirection{0.35f, -0.8f, 0.5f};  // the way the light travels, world space
    glm::vec3 lightColor{1.0f, 0.96f, 0.9f};
    glm::vec3 ambientColor{0.45f, 0.45f, 0.45f};
    glm::vec3 fogColor{1.0f, 0.957f, 0.878f};
    float fogStart = 40.0f;  // distance from the camera where fog begins
    float fogEnd = 120.0f;   // and where it hides everything
    // The backdrop behind everything, a vertical gradient of the screen.
    glm::vec3 skyHorizonColor{1.0f, 0.957f, 0.878f};
    glm::vec3 skyTopColor{1.0f, 0.851f, 0.659f};
};

class SceneLighting : public Component {
public:
    const LightingSettings& Settings() const { return m_settings; }
    LightingSettings& Settings() { return m_settings; }

    // The settings the current world draws with.
    static LightingSettings Current();

private:
    LightingSettings m_settings;
};

}  // namespace engine
