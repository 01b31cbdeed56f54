#include "engine/render/camera_noise.h"

#include "engine/core/transform.h"
#include "engine/render/gradient_noise.h"

#include <cmath>

namespace engine {

namespace {

// The noise time wraps so that the lattice stays in range and precise on long runs.
constexpr double kNoisePeriod = 4096.0;

glm::vec3 Sample(const glm::vec3& amplitude, const glm::vec3& frequency, float time, uint32_t seed) {
    glm::vec3 value;
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = amplitude[axis] * GradientNoise(time * frequency[axis], seed + static_cast<uint32_t>(axis));
    return value;
}

}  // namespace

void CameraNoise::Advance(float deltaTime) {
    m_time = std::fmod(m_time + static_cast<double>(deltaTime) * m_frequencyGain, kNoisePeriod);
}

CameraPose CameraNoise::Apply(const CameraPose& pose) const {
    if (m_amplitudeGain == 0.0f) return pose;
    const auto time = static_cast<float>(m_time);
    // Six channels, each on a curve of its own.
    const uint32_t seed = m_seed * 6u;
    const glm::vec3 offset = m_amplitudeGain * Sample(m_profile.positionAmplitude, m_profile.positionFrequency, time, seed);
    const glm::vec3 angles =
        m_amplitudeGain * Sample(m_profile.rotationAmplitude, m_profile.rotationFrequency, time, seed + 3u);
    return {pose.position + pose.rotation * offset, pose.rotation * Transform::EulerToQuat(angles)};
}

}  // namespace engine
