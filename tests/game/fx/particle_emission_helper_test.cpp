/*
 * Drives the fade of several particle systems frame by frame: FadeOut shrinks each emission rate
 * by a share of itself, FadeIn puts back the rates and shows the object, and Close hides it at
 * once. Build makes a root with one child system per given rate and hands them to the helper, and
 * Rate reads them back in the same order. The fade moves only when the world steps, so a test
 * calls FadeOut first and steps afterwards.
 */
#include "game/fx/particle_emission_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/min_max_curve.h"
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace engine;

namespace {

// Must match the frame time of a world built without a config, because the expected rates are
// worked out from it.
constexpr float kEmitFrame = 1.0f / 60.0f;

class ParticleEmissionHelperTest : public ::testing::Test {
protected:
    ParticleEmissionHelper& Build(std::initializer_list<MinMaxCurve> rates) {
        World::BuildScope build(world);
        root = &world.CreateGameObject("Steam");
        helper = &root->AddComponent<ParticleEmissionHelper>();
        for (const MinMaxCurve& rate : rates) {
            ParticleSystem& particles = world.CreateGameObject("Puff", &root->GetTransform()).AddComponent<ParticleSystem>();
            // FadeIn is expected to bring this rate back, so it is set before the helper gets the
            // system.
            particles.SetRateOverTime(rate);
            systems.push_back(&particles);
            helper->m_particles.emplace_back(particles);
        }
        return *helper;
    }
    float Rate(int i) const { return systems[i]->RateOverTime().Constant(); }

    World world;
    GameObject* root = nullptr;
    ParticleEmissionHelper* helper = nullptr;
    std::vector<ParticleSystem*> systems;
};

TEST_F(ParticleEmissionHelperTest, EachFrameTheRatesLoseFrameTimeTimesTheSpeedOfThemselvesUntilNoneIsLeft) {
    ParticleEmissionHelper& fx = Build({MinMaxCurve(30.0f), MinMaxCurve(12.0f)});
    world.StepFrames(10);
    EXPECT_EQ(Rate(0), 30.0f) << "no fade before FadeOut";
    fx.FadeOut();
    float expected[] = {30.0f, 12.0f};
    for (int frame = 1; frame <= 20; ++frame) {
        world.Step();
        for (int i = 0; i < 2; ++i) {
            // At a speed of 5 one frame keeps 1 - 5/60 of a rate, about 0.917: 30 becomes 27.5 and
            // 12 becomes 11. The tolerance below shrinks along with the rate.
            expected[i] *= 1.0f - kEmitFrame * fx.m_fadeOutSpeed;
            EXPECT_NEAR(Rate(i), expected[i], expected[i] * 1e-5f) << "frame " << frame;
        }
    }
    EXPECT_TRUE(root->ActiveSelf());
    // The slower system, from 12 particles per second, runs out first: the object hides.
    world.StepSeconds(3.0f);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(Rate(1), 0.0f);
    // Both rates shrink by the same factor, so system 0 holds 2.5 times the rate of system 1 (30
    // against 12) until that one runs out, and is left small but above zero.
    EXPECT_GT(Rate(0), 0.0f);
    EXPECT_LT(Rate(0), 10 * ParticleEmissionHelper::NO_EMISSION_RATE);
}

TEST_F(ParticleEmissionHelperTest, ASystemWithoutEmissionHidesTheObjectOnTheFirstFadeFrame) {
    ParticleEmissionHelper& fx = Build({MinMaxCurve(20.0f), MinMaxCurve(0.0f)});
    fx.FadeOut();
    world.Step();
    EXPECT_FALSE(root->ActiveSelf());
    // About 18.33: the system before the empty one still takes its step in the frame that hides
    // the object.
    EXPECT_NEAR(Rate(0), 20.0f * (1.0f - 5.0f * kEmitFrame), 1e-4f);
}

TEST_F(ParticleEmissionHelperTest, FadingInRestoresTheCapturedRatesWhileTheFadeOutGoesOn) {
    MinMaxCurve curve;
    curve.mode = MinMaxCurveMode::Curve;
    curve.curveMultiplier = 4.0f;
    curve.curveMax.keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    curve.constantMax = 8.0f;
    ParticleEmissionHelper& fx = Build({MinMaxCurve(40.0f), curve});
    fx.FadeOut();
    world.StepFrames(5);
    fx.FadeIn();
    EXPECT_EQ(systems[0]->RateOverTime(), MinMaxCurve(40.0f));
    EXPECT_EQ(systems[1]->RateOverTime(), curve);
    // FadeIn does not cancel a running fade, so this step lowers the restored 40 again.
    world.Step();
    EXPECT_LT(Rate(0), 40.0f);
    EXPECT_EQ(systems[1]->RateOverTime().mode, MinMaxCurveMode::Constant) << "a fading rate becomes a constant";

    world.StepSeconds(5.0f);
    ASSERT_FALSE(root->ActiveSelf());
    fx.FadeIn();
    EXPECT_TRUE(root->ActiveSelf());
    world.StepFrames(3);
    EXPECT_EQ(Rate(0), 40.0f) << "the finished fade-out does not start again";
}

TEST_F(ParticleEmissionHelperTest, ClosingHidesAtOnceAndKeepsTheRates) {
    ParticleEmissionHelper& fx = Build({MinMaxCurve(25.0f)});
    fx.FadeOut();
    world.StepFrames(3);
    // Read in the middle of the fade, so the comparison shows that Close neither restores the rate
    // nor sets it to zero.
    const float rate = Rate(0);
    fx.Close();
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(Rate(0), rate);
}

}  // namespace
