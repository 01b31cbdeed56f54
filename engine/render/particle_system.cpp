#include "engine/render/particle_system.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Accumulated rates and times land within this of a whole particle, a particle's death or the
// cycle's end on the frame they should.
constexpr double kWholeTolerance = 1e-5;

}  // namespace

void ParticleSystem::Play() {
    if (m_state == State::Paused) {
        m_state = State::Playing;
        return;
    }
    if (m_state == State::Playing) return;
    m_state = State::Playing;
    m_emitting = true;
    m_time = 0.0;
    m_emitDebt = 0.0;
    m_random.Seed(m_randomSeed);
    m_playFrame = GetGameObject().GetWorld().GetTime().frameCount;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    m_state = State::Stopped;
    m_emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Pause() {
    if (m_state == State::Playing) m_state = State::Paused;
}

void ParticleSystem::OnEnable() {
    if (m_playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() {
    if (m_state == State::Paused) return;
    // The frame Play was called in is where the system's time starts.
    if (m_playFrame == GetGameObject().GetWorld().GetTime().frameCount) return;
    const float deltaTime = engine::Time::DeltaTime();
    Age(deltaTime);
    if (m_emitting) Emit(deltaTime);
    if (m_state == State::Playing && !m_emitting && m_particles.empty()) m_state = State::Stopped;
}

void ParticleSystem::Age(float deltaTime) {
    for (float& life : m_particles) life -= deltaTime;
    std::erase_if(m_particles, [](float life) { return life <= kWholeTolerance; });
}

void ParticleSystem::Emit(float deltaTime) {
    const float cycle = m_duration > 0.0f ? static_cast<float>(m_time) / m_duration : 0.0f;
    if (m_emissionEnabled) {
        const float rate = std::max(0.0f, m_rateOverTime.Evaluate(cycle, m_random.Value()));
        m_emitDebt += static_cast<double>(rate) * deltaTime;
        const double whole = std::floor(m_emitDebt + kWholeTolerance);
        m_emitDebt = std::max(0.0, m_emitDebt - whole);
        const auto room = static_cast<double>(std::max(0, m_maxParticles - ParticleCount()));
        m_particles.insert(m_particles.end(), static_cast<size_t>(std::min(whole, room)), m_startLifetime);
    }
    m_time += deltaTime;
    if (m_time + kWholeTolerance < m_duration) return;
    if (m_looping && m_duration > 0.0f)
        m_time = std::fmod(std::max(0.0, m_time - m_duration), static_cast<double>(m_duration));
    else
        m_emitting = false;
}

}  // namespace engine
