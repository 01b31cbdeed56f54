/*
 * Runs particle systems in a world stepped at 60 frames a second and checks their counts, states
 * and particles. Add builds the one system a test needs. World::StepFrames then moves time on, so
 * expected counts follow from rate, lifetime and frames stepped. Tests about single particles set
 * the rate to 0 and call Emit, which fixes the number of particles exactly.
 */
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // The build scope closes on return, after the rate and the lifetime are set, so the system has
    // both before the caller steps the world.
    ParticleSystem& Add(float rate, float lifetime = 5.0f) {
        World::BuildScope build(world);
        auto& system = world.CreateGameObject("Sparks").AddComponent<ParticleSystem>();
        system.SetRateOverTime(rate);
        system.SetStartLifetime(lifetime);
        return system;
    }
    World world;
};

TEST_F(ParticleSystemTest, TheEmissionRateIsReadAndSetAsAConstant) {
    ParticleSystem& system = Add(12.0f);
    EXPECT_EQ(system.RateOverTime().mode, MinMaxCurveMode::Constant);
    EXPECT_FLOAT_EQ(system.RateOverTime().Constant(), 12.0f);

    // A quarter of the way the keys give 2.5, and the multiplier of 2 makes that 5.
    MinMaxCurve curve;
    curve.mode = MinMaxCurveMode::Curve;
    curve.curveMultiplier = 2.0f;
    curve.curveMax.keys = {{0.0f, 0.0f}, {1.0f, 10.0f}};
    system.SetRateOverTime(curve);
    EXPECT_EQ(system.RateOverTime(), curve);
    EXPECT_FLOAT_EQ(system.RateOverTime().Evaluate(0.25f, 0.0f), 5.0f);
}

TEST_F(ParticleSystemTest, PlayingEmitsAtTheRateAndParticlesDieAfterTheirLifetime) {
    ParticleSystem& system = Add(10.0f, 0.5f);
    EXPECT_TRUE(system.IsPlaying());  // plays when enabled
    // Ten a second for 0.4 s gives 4, and none has yet reached its half second.
    world.StepFrames(24);             // 0.4 s
    EXPECT_EQ(system.ParticleCount(), 4);
    world.StepFrames(36);  // 1 s: ten born, those older than half a second gone
    EXPECT_EQ(system.ParticleCount(), 5);

    // A rate of 0 is not a stop. The five left die within the 30 frames, their full lifetime,
    // while the system goes on playing.
    system.SetRateOverTime(0.0f);
    world.StepFrames(30);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLivingParticlesPlayOut) {
    ParticleSystem& system = Add(60.0f, 0.25f);
    world.StepFrames(30);
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsAlive());
    const int living = system.ParticleCount();
    EXPECT_GT(living, 0);
    // 15 frames are 0.25 s, a whole lifetime, so even a particle born just before Stop is gone.
    world.StepFrames(15);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    // Six frames at 60 a second give exactly 6, so nothing of the earlier run is left in the
    // count.
    world.StepFrames(6);
    EXPECT_EQ(system.ParticleCount(), 6);
    system.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsAfterItsCycleAndItsParticles) {
    ParticleSystem& system = Add(10.0f, 0.5f);
    system.SetLooping(false);
    system.SetDuration(1.0f);
    // The cycle of 1 s ends here, but particles born in its last half second still live and keep
    // IsPlaying true. Another 30 frames outlast them.
    world.StepFrames(60);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    world.StepFrames(30);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndReactivatingPlaysAgain) {
    ParticleSystem& system = Add(30.0f);
    world.StepFrames(10);
    system.GetGameObject().SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0);
    system.GetGameObject().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());

    // One second at 30 a second would give 30 particles, all younger than the 5 s lifetime, so the
    // cap alone holds the count at 3.
    system.SetMaxParticles(3);
    world.StepFrames(60);
    EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheObjectWithinTheSpreadAndFallUnderGravity) {
    ParticleSystem& system = Add(0.0f, 2.0f);
    system.GetTransform().SetPosition({1, 2, 3});
    system.SetStartSpeed(4.0f);
    system.SetSpreadAngle(30.0f);
    system.SetGravityModifier(1.0f);
    system.Emit(50);
    // No frame has passed since Emit, so position and velocity are still those of birth.
    for (const Particle& particle : system.Particles()) {
        EXPECT_EQ(particle.position, glm::vec3(1, 2, 3));
        EXPECT_NEAR(glm::length(particle.velocity), 4.0f, 1e-4f);
        // Velocity y over speed is the cosine of the angle to the up axis; within 30 degrees it is
        // at least about 0.866.
        EXPECT_GE(particle.velocity.y / 4.0f, std::cos(glm::radians(30.0f)) - 1e-4f);  // about the up axis
    }
    const glm::vec3 before = system.Particles()[0].velocity;
    world.StepFrames(30);  // half a second
    const glm::vec3 after = system.Particles()[0].velocity;
    EXPECT_NEAR(after.y - before.y, -ParticleSystem::kGravity * 0.5f, 1e-3f);
    EXPECT_NEAR(after.x, before.x, 1e-5f);
    EXPECT_GT(glm::length(system.Particles()[0].position - glm::vec3(1, 2, 3)), 1.0f);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowEachParticlesLifeAndTheSeedRepeatsTheFlight) {
    ParticleSystem& system = Add(0.0f, 1.0f);
    system.SetStartColors({{1, 0, 0, 1}, {0, 0, 1, 1}});
    // The start size is the factor for the size curve: after a quarter of life the curve gives
    // 0.75, so SizeOf returns 1.5. Alpha falls from 1 to 0.75 likewise.
    system.SetStartSize(MinMaxCurve{2.0f});
    system.SetColorOverLifetime({{1, 1, 1, 1}, {1, 1, 1, 0}});
    MinMaxCurve shrink;
    shrink.mode = MinMaxCurveMode::Curve;
    shrink.curveMax.keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    system.SetSizeOverLifetime(shrink);
    system.Emit(20);
    // Velocities are noted before the first step, to be compared with a second burst at the same
    // age.
    std::vector<glm::vec3> firstFlight;
    for (const Particle& particle : system.Particles()) firstFlight.push_back(particle.velocity);
    world.StepFrames(15);  // a quarter of its life
    const Particle& particle = system.Particles()[0];
    EXPECT_NEAR(system.ColorOf(particle).w, 0.75f, 1e-3f);
    EXPECT_NEAR(system.SizeOf(particle), 1.5f, 1e-3f);
    int red = 0;
    // Each particle starts red or blue; among 20 both must occur.
    for (const Particle& each : system.Particles()) red += each.startColor.x == 1.0f ? 1 : 0;
    EXPECT_GT(red, 0);
    EXPECT_LT(red, 20);

    // Clearing and playing again starts the random sequence over, so the second burst matches the
    // first exactly, particle by particle.
    system.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    system.Play();
    system.Emit(20);
    for (size_t i = 0; i < firstFlight.size(); ++i) EXPECT_EQ(system.Particles()[i].velocity, firstFlight[i]);
}

}  // namespace
