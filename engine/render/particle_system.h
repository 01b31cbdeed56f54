#pragma once
// ParticleSystem: emits particles at its emission rate over time while it plays, each living
// for the start lifetime. Particles are born at the object's position and fly in world space
// from the object's up axis within the spread angle, pulled down by gravity; their colour and
// size follow their life. The renderer draws them as camera-facing round dots with a soft rim.

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/render/min_max_curve.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

enum class ParticleSystemStopBehavior {
    StopEmitting,          // living particles play out
    StopEmittingAndClear,  // living particles vanish
};

// Two colours over a particle's life, 0 at birth to 1 at death, blended linearly.
struct ColorGradient {
    glm::vec4 start{1.0f};
    glm::vec4 end{1.0f};
    glm::vec4 Evaluate(float life) const { return start + (end - start) * life; }
};

struct Particle {
    glm::vec3 position{0.0f};  // world space
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    float startSize = 1.0f;
    float lifetime = 1.0f;
    float remaining = 1.0f;  // seconds of life left
};

class ParticleSystem : public Component {
public:
    static constexpr float kGravity = 9.81f;

    // Seconds of one cycle; a looping system starts the next cycle at the end of one.
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    bool Looping() const { return m_looping; }
    void SetLooping(bool looping) { m_looping = looping; }
    // Plays whenever the component is enabled.
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    float StartLifetime() const { return m_startLifetime; }
    void SetStartLifetime(float seconds) { m_startLifetime = seconds; }
    int MaxParticles() const { return m_maxParticles; }
    void SetMaxParticles(int count) { m_maxParticles = count; }
    // Random picks of the emission rate come from a generator seeded here on every Play.
    uint32_t RandomSeed() const { return m_randomSeed; }
    void SetRandomSeed(uint32_t seed) { m_randomSeed = seed; }

    bool EmissionEnabled() const { return m_emissionEnabled; }
    void SetEmissionEnabled(bool enabled) { m_emissionEnabled = enabled; }
    // Particles per second, evaluated over the cycle.
    const MinMaxCurve& RateOverTime() const { return m_rateOverTime; }
    void SetRateOverTime(const MinMaxCurve& rate) { m_rateOverTime = rate; }

    // Each particle's look at birth: speed in units per second, size in world units (random
    // picks per particle), and one of the start colours at random.
    const MinMaxCurve& StartSpeed() const { return m_startSpeed; }
    void SetStartSpeed(const MinMaxCurve& speed) { m_startSpeed = speed; }
    const MinMaxCurve& StartSize() const { return m_startSize; }
    void SetStartSize(const MinMaxCurve& size) { m_startSize = size; }
    const std::vector<glm::vec4>& StartColors() const { return m_startColors; }
    void SetStartColor(const glm::vec4& color) { m_startColors = {color}; }
    void SetStartColors(std::vector<glm::vec4> palette);
    // Degrees around the object's up axis a particle may leave at: 0 straight up, 180 any way.
    float SpreadAngle() const { return m_spreadAngle; }
    void SetSpreadAngle(float degrees) { m_spreadAngle = degrees; }
    // Times kGravity, pulling down the world's y axis.
    float GravityModifier() const { return m_gravityModifier; }
    void SetGravityModifier(float modifier) { m_gravityModifier = modifier; }
    // Multiplies the start colour over each particle's life.
    const ColorGradient& ColorOverLifetime() const { return m_colorOverLifetime; }
    void SetColorOverLifetime(const ColorGradient& gradient) { m_colorOverLifetime = gradient; }
    // Multiplies the start size over each particle's life (curve time 0 at birth, 1 at death).
    const MinMaxCurve& SizeOverLifetime() const { return m_sizeOverLifetime; }
    void SetSizeOverLifetime(const MinMaxCurve& size) { m_sizeOverLifetime = size; }

    // Starts from the beginning of a cycle, or resumes a paused system.
    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause();
    void Clear() { m_particles.clear(); }
    // Emits this many particles at once (a burst), up to the maximum.
    void Emit(int count);

    // Playing from Play until Stop, or for a system that does not loop, until its cycle has
    // ended and its last particle has died.
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsEmitting() const { return m_emitting; }
    bool IsAlive() const { return IsPlaying() || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    // A living particle's colour and size now.
    glm::vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    // Seconds into the present cycle.
    float Time() const { return static_cast<float>(m_time); }

    // Enabled systems of every world, in the order they were enabled.
    static const std::vector<ParticleSystem*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    void Age(float deltaTime);
    void EmitOverTime(float deltaTime);
    Particle Born();

    float m_duration = 5.0f;
    bool m_looping = true;
    bool m_playOnAwake = true;
    float m_startLifetime = 5.0f;
    int m_maxParticles = 1000;
    uint32_t m_randomSeed = 1;
    bool m_emissionEnabled = true;
    MinMaxCurve m_rateOverTime{10.0f};
    MinMaxCurve m_startSpeed{5.0f};
    MinMaxCurve m_startSize{1.0f};
    std::vector<glm::vec4> m_startColors{glm::vec4(1.0f)};
    float m_spreadAngle = 25.0f;
    float m_gravityModifier = 0.0f;
    ColorGradient m_colorOverLifetime;
    MinMaxCurve m_sizeOverLifetime{1.0f};

    State m_state = State::Stopped;
    bool m_emitting = false;
    double m_time = 0.0;
    double m_emitDebt = 0.0;  // particles owed but not yet whole
    int m_playFrame = -1;
    RandomGenerator m_random;          // the emission rate's picks
    RandomGenerator m_particleRandom;  // each particle's picks, apart so rates repeat as before
    std::vector<Particle> m_particles;
};

}  // namespace engine
