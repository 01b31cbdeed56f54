/*
 * Simulates particles on the processor. Play rewinds the clock and reseeds both generators; on
 * later frames Update ages the living particles, then turns the elapsed time into whole new ones
 * and moves the clock. Emission and life are separate: m_emitting ends with Stop or with the last
 * cycle, while particles already flying go on ageing even in the Stopped state. A pause freezes
 * both.
 */
#include "engine/render/particle_system.h"

#include "engine/core/enabled_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Accumulated rates and times land within this of a whole particle, a particle's death or the
// cycle's end on the frame they should.
constexpr double kWholeTolerance = 1e-5;
// Storage for this many particles is kept from the first Play, so flights allocate nothing.
constexpr int kReservedParticles = 2048;
// Particle picks come from the system's seed moved apart from the emission rate's picks.
constexpr uint32_t kParticleSeedSalt = 0x9E3779B9u;

// A unit direction within `spreadDegrees` of `axis`, uniform over that cap of the sphere.
glm::vec3 DirectionInCone(const glm::vec3& axis, float spreadDegrees, RandomGenerator& random) {
    const float cosSpread = std::cos(glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f)));
    // Equal steps of the cosine cover equal areas of a sphere, so picking it rather than the angle
    // keeps directions from crowding round the axis. A spread of 60 degrees picks from 0.5 to 1.
    const float cosTheta = random.Range(cosSpread, 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random.Range(0.0f, glm::two_pi<float>());
    // The helper must not be parallel to the axis, or the cross product would be zero and have no
    // direction.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(helper, axis));
    const glm::vec3 other = glm::cross(axis, side);
    return axis * cosTheta + (side * std::cos(phi) + other * std::sin(phi)) * sinTheta;
}

float LifeFraction(const Particle& particle) {
    return particle.lifetime > 0.0f ? std::clamp(1.0f - particle.remaining / particle.lifetime, 0.0f, 1.0f) : 1.0f;
}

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
    m_particleRandom.Seed(m_randomSeed ^ kParticleSeedSalt);
    m_particles.reserve(static_cast<size_t>(std::clamp(m_maxParticles, 0, kReservedParticles)));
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

const std::vector<ParticleSystem*>& ParticleSystem::Enabled() { return EnabledRegistry<ParticleSystem>(); }

void ParticleSystem::OnEnable() {
    Register(this);
    if (m_playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Unregister(this);
    Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    if (m_state == State::Paused) return;
    // The frame Play was called in is where the system's time starts.
    if (m_playFrame == GetGameObject().GetWorld().GetTime().frameCount) return;
    const float deltaTime = engine::Time::DeltaTime();
    // Ageing first lets the particles emitted below start with their whole lifetime.
    Age(deltaTime);
    if (m_emitting) EmitOverTime(deltaTime);
    if (m_state == State::Playing && !m_emitting && m_particles.empty()) m_state = State::Stopped;
}

void ParticleSystem::SetStartColors(std::vector<glm::vec4> palette) {
    // Born picks an index into this list, so it must hold at least one colour.
    m_startColors = palette.empty() ? std::vector<glm::vec4>{glm::vec4(1.0f)} : std::move(palette);
}

void ParticleSystem::Age(float deltaTime) {
    const glm::vec3 pull(0.0f, -kGravity * m_gravityModifier * deltaTime, 0.0f);
    for (Particle& particle : m_particles) {
        particle.remaining -= deltaTime;
        particle.velocity += pull;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remaining <= kWholeTolerance; });
}

// The order of the picks is part of a seed's result: moving one changes the flights that follow.
Particle ParticleSystem::Born() {
    const Transform& transform = GetTransform();
    Particle particle;
    particle.position = transform.Position();
    const float speed = m_startSpeed.Evaluate(0.0f, m_particleRandom.Value());
    particle.velocity = DirectionInCone(transform.Up(), m_spreadAngle, m_particleRandom) * speed;
    particle.startSize = std::max(0.0f, m_startSize.Evaluate(0.0f, m_particleRandom.Value()));
    const int pick = m_particleRandom.Range(0, static_cast<int>(m_startColors.size()));
    particle.startColor = m_startColors[static_cast<size_t>(pick)];
    particle.lifetime = m_startLifetime;
    particle.remaining = m_startLifetime;
    return particle;
}

void ParticleSystem::Emit(int count) {
    const int room = std::max(0, m_maxParticles - ParticleCount());
    for (int i = std::min(count, room); i > 0; --i) m_particles.push_back(Born());
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.startColor * m_colorOverLifetime.Evaluate(LifeFraction(particle));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    // The fixed lerp keeps a particle's size from jumping between frames where the curve has a
    // random pick.
    return particle.startSize * std::max(0.0f, m_sizeOverLifetime.Evaluate(LifeFraction(particle), 0.5f));
}

void ParticleSystem::EmitOverTime(float deltaTime) {
    const float cycle = m_duration > 0.0f ? static_cast<float>(m_time) / m_duration : 0.0f;
    if (m_emissionEnabled) {
        const float rate = std::max(0.0f, m_rateOverTime.Evaluate(cycle, m_random.Value()));
        m_emitDebt += static_cast<double>(rate) * deltaTime;
        // At a rate of 10 and frames of 0.04 s the debt runs 0.4, 0.8, 1.2: the third frame emits
        // one and keeps 0.2. The tolerance can round up a debt just short of whole, so the rest is
        // held at 0 or more.
        const double whole = std::floor(m_emitDebt + kWholeTolerance);
        m_emitDebt = std::max(0.0, m_emitDebt - whole);
        // Particles over the maximum are dropped, not owed, and the limit before the cast keeps a
        // huge count within int.
        Emit(static_cast<int>(std::min(whole, static_cast<double>(m_maxParticles))));
    }
    m_time += deltaTime;
    if (m_time + kWholeTolerance < m_duration) return;
    // The overshoot carries over: at 5.1 s of a 5 s cycle the next starts at 0.1, and fmod covers
    // a frame longer than a cycle. A duration of 0 ends emission after one update, looping or not.
    if (m_looping && m_duration > 0.0f)
        m_time = std::fmod(std::max(0.0, m_time - m_duration), static_cast<double>(m_duration));
    else
        m_emitting = false;
}

}  // namespace engine
