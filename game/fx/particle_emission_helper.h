#pragma once
// ParticleEmissionHelper: fades the emission of its particle systems out, then hides its
// object; fading in brings back the emission rates captured at creation and shows the object.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/min_max_curve.h"
#include "engine/render/particle_system.h"

#include <vector>

class ParticleEmissionHelper : public engine::Component {
public:
    // Below this many particles per second a fading rate counts as none. The exponential fade
    // only reaches zero through float underflow, which stalls among the denormals.
    static constexpr float NO_EMISSION_RATE = 1e-3f;

    // Set by the scene or template.
    std::vector<engine::Ref<engine::ParticleSystem>> m_particles;
    float m_fadeOutSpeed = 5.0f;

    void Awake() override;
    void Update() override;

    // Each frame from now, every rate loses frame time x m_fadeOutSpeed of itself; once one
    // reaches zero the object is deactivated.
    void FadeOut();
    // Restores the captured rates and activates the object; a running fade-out goes on.
    void FadeIn();
    // Deactivates the object at once, leaving the rates as they are.
    void Close();

private:
    std::vector<engine::MinMaxCurve> m_initEmissionValues;
    bool m_startFadeOut = false;
};
