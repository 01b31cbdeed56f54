#pragma once
// CameraNoise: the shake channel of a virtual camera, on the virtual camera's object. A profile
// gives each axis of position and rotation an amplitude and a frequency of smooth gradient
// noise; the amplitude gain scales the shake and the frequency gain its speed. A gain of 0
// amplitude means a still view; 0 frequency freezes the shake where it is.

#include "engine/core/component.h"
#include "engine/render/camera_pose.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

struct NoiseProfile {
    glm::vec3 positionAmplitude{0.1f, 0.1f, 0.05f};  // world units, along the view's own axes
    glm::vec3 positionFrequency{1.7f, 1.3f, 1.1f};   // cycles per second
    glm::vec3 rotationAmplitude{1.0f, 1.0f, 0.5f};   // degrees about pitch, yaw, roll
    glm::vec3 rotationFrequency{1.5f, 1.2f, 0.9f};
};

class CameraNoise : public Component {
public:
    float AmplitudeGain() const { return m_amplitudeGain; }
    void SetAmplitudeGain(float gain) { m_amplitudeGain = gain; }
    float FrequencyGain() const { return m_frequencyGain; }
    void SetFrequencyGain(float gain) { m_frequencyGain = gain; }
    const NoiseProfile& Profile() const { return m_profile; }
    void SetProfile(const NoiseProfile& profile) { m_profile = profile; }
    // Cameras with the same seed shake alike.
    uint32_t Seed() const { return m_seed; }
    void SetSeed(uint32_t seed) { m_seed = seed; }

    // Moves the noise along by the frame's time times the frequency gain.
    void Advance(float deltaTime);
    // The pose with the present shake on top, in the pose's own axes.
    CameraPose Apply(const CameraPose& pose) const;

private:
    float m_amplitudeGain = 1.0f;
    float m_frequencyGain = 1.0f;
    NoiseProfile m_profile;
    uint32_t m_seed = 0;
    double m_time = 0.0;
};

}  // namespace engine
