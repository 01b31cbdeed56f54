/*
 * Sets up particle systems that the caller has already added to an object. Both looks draw each
 * particle's speed and size from a range through Between, then fade it with a colour pair over its
 * life. Sparkles also shrinks its particles, through Shrinking.
 */
#include "game/scenes/particle_looks.h"

#include "engine/render/particle_system.h"
#include "game/scenes/palette.h"

namespace particle_looks {

namespace {

// A random pick between two constants for each particle.
engine::MinMaxCurve Between(float low, float high) {
    engine::MinMaxCurve curve;
    curve.mode = engine::MinMaxCurveMode::TwoConstants;
    curve.constantMin = low;
    curve.constantMax = high;
    return curve;
}

// From 1 at birth down to `end` at death.
engine::MinMaxCurve Shrinking(float end) {
    engine::MinMaxCurve curve;
    curve.mode = engine::MinMaxCurveMode::Curve;
    curve.curveMax.keys = {{0.0f, 1.0f}, {1.0f, end}};
    return curve;
}

constexpr glm::vec4 kFaded{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

// Leaves emission rate, looping and duration alone, so the caller chooses the rate. A particle
// that starts at size 0.1 ends at 0.03.
void Sparkles(engine::ParticleSystem& system) {
    system.SetStartLifetime(0.9f);
    system.SetStartSpeed(Between(1.2f, 2.6f));
    system.SetStartSize(Between(0.05f, 0.1f));
    system.SetStartColors({palette::kGold, palette::kWhite, palette::kGoldShade});
    system.SetSpreadAngle(50.0f);
    system.SetGravityModifier(0.15f);
    system.SetColorOverLifetime({glm::vec4(1.0f), kFaded});
    system.SetSizeOverLifetime(Shrinking(0.3f));
}

// One burst: 200 a second for 0.4 seconds is about 80 pieces, the last gone some 2.6 seconds after
// the start. They end at alpha 0.2, still faintly visible.
void Confetti(engine::ParticleSystem& system) {
    system.SetLooping(false);
    system.SetDuration(0.4f);
    system.SetRateOverTime(200.0f);
    system.SetStartLifetime(2.2f);
    system.SetStartSpeed(Between(4.0f, 7.5f));
    system.SetStartSize(Between(0.1f, 0.2f));
    system.SetStartColors({palette::kMint, palette::kTomato, palette::kGold, palette::kWin, palette::kLose,
                           palette::kWhite});
    system.SetSpreadAngle(40.0f);
    system.SetGravityModifier(0.45f);
    system.SetColorOverLifetime({glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.2f)});
}

}  // namespace particle_looks
