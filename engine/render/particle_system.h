#pragma once
// ParticleSystem: emits particles at its emission rate over time while it plays, each living
// for the start lifetime. Headless, a particle is only its remaining life: the system counts
// them, it does not move or draw them.

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/render/min_max_curve.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class ParticleSystemStopBehavior {
    StopEmitting,          // living particles play out
    StopEmittingAndClear,  // living particles vanish
};

class ParticleSystem : public Component {
public:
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

    // Starts from the beginning of a cycle, or resumes a paused system.
    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause();
    void Clear() { m_particles.clear(); }

    // Playing from Play until Stop, or for a system that does not loop, until its cycle has
    // ended and its last particle has died.
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsEmitting() const { return m_emitting; }
    bool IsAlive() const { return IsPlaying() || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Seconds into the present cycle.
    float Time() const { return static_cast<float>(m_time); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    void Age(float deltaTime);
    void Emit(float deltaTime);

    float m_duration = 5.0f;
    bool m_looping = true;
    bool m_playOnAwake = true;
    float m_startLifetime = 5.0f;
    int m_maxParticles = 1000;
    uint32_t m_randomSeed = 1;
    bool m_emissionEnabled = true;
    MinMaxCurve m_rateOverTime{10.0f};

    State m_state = State::Stopped;
    bool m_emitting = false;
    double m_time = 0.0;
    double m_emitDebt = 0.0;  // particles owed but not yet whole
    int m_playFrame = -1;
    RandomGenerator m_random;
    std::vector<float> m_particles;  // the remaining life of each
};

}  // namespace engine
