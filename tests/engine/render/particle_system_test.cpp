#include "engine/core/world.h"
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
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
    world.StepFrames(24);             // 0.4 s
    EXPECT_EQ(system.ParticleCount(), 4);
    world.StepFrames(36);  // 1 s: ten born, those older than half a second gone
    EXPECT_EQ(system.ParticleCount(), 5);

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
    world.StepFrames(15);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    world.StepFrames(6);
    EXPECT_EQ(system.ParticleCount(), 6);
    system.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsAfterItsCycleAndItsParticles) {
    ParticleSystem& system = Add(10.0f, 0.5f);
    system.SetLooping(false);
    system.SetDuration(1.0f);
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

    system.SetMaxParticles(3);
    world.StepFrames(60);
    EXPECT_EQ(system.ParticleCount(), 3);
}

}  // namespace
