/*
 * Eases the rates of the particle systems towards zero frame by frame, and switches the object off
 * when the first one arrives. Awake takes the snapshot that FadeIn writes back, so it has to run
 * before a fade changes the rates.
 */
#include "game/fx/particle_emission_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

#include <algorithm>

void ParticleEmissionHelper::Awake() {
    // A null entry still adds a default curve, so both lists keep the same indexes for FadeIn.
    for (const auto& particles : m_particles)
        m_initEmissionValues.push_back(particles ? particles->RateOverTime() : engine::MinMaxCurve{});
}

void ParticleEmissionHelper::FadeOut() { m_startFadeOut = true; }

void ParticleEmissionHelper::Update() {
    if (!m_startFadeOut) return;
    // The clamp keeps a long frame from pushing a rate below zero. With a 0.02 s frame and speed
    // 5, t is 0.1 and a rate of 10 drops to 9.
    const float t = std::clamp(engine::Time::DeltaTime() * m_fadeOutSpeed, 0.0f, 1.0f);
    bool reachedZero = false;
    for (const auto& particles : m_particles) {
        if (!particles) continue;
        const float rate = particles->RateOverTime().Constant();
        float faded = rate + (0.0f - rate) * t;
        if (faded < NO_EMISSION_RATE) faded = 0.0f;
        particles->SetRateOverTime(faded);
        reachedZero = reachedZero || faded == 0.0f;
    }
    if (!reachedZero) return;
    m_startFadeOut = false;
    GetGameObject().SetActive(false);
}

void ParticleEmissionHelper::FadeIn() {
    for (size_t i = 0; i < m_particles.size() && i < m_initEmissionValues.size(); ++i)
        if (m_particles[i]) m_particles[i]->SetRateOverTime(m_initEmissionValues[i]);
    GetGameObject().SetActive(true);
}

void ParticleEmissionHelper::Close() { GetGameObject().SetActive(false); }
