/*
 * Checks what EffectRecover does with an effect when its action time is up: hand it to the pool,
 * deactivate it or leave it alone. The template's factory copies its settings from shape, so a
 * test sets shape first, creates a spark and then steps the world to the frames around the
 * deadline.
 */
#include "game/fx/effect_recover.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/pool_manager.h"
#include "game/core/singleton.h"

#include <gtest/gtest.h>

using namespace engine;
using Kavo::Pool::PoolManager;

namespace {

constexpr const char* kSparkPath = "FX/Spark";
constexpr float kActionTime = 0.5f;
constexpr int kActionFrames = 30;  // 0.5 s at 1/60 s

// The three settings given to the component, and whether the effect must end up inactive.
struct RecoverCase {
    bool recoverPool;
    bool onlyDeactivate;
    float actionTime;
    bool retired;  // inactive once the time is up
};

class EffectRecoverTest : public ::testing::Test {
protected:
    EffectRecoverTest() {
        // The factory captures the fixture and reads shape each time a spark is built, so one
        // registration serves all cases.
        world.RegisterTemplate(kSparkPath, [this](World& w) -> GameObject& {
            GameObject& spark = w.CreateGameObject("Spark");
            EffectRecover& recover = spark.AddComponent<EffectRecover>();
            recover.m_isRecoverPool = shape.recoverPool;
            recover.m_onlyDeactivate = shape.onlyDeactivate;
            recover.m_actionTime = shape.actionTime;
            return spark;
        });
    }
    GameObject& TakeSpark() { return *Kavo::Singleton<PoolManager>::Instance().GetObject(kSparkPath); }

    World world;
    RecoverCase shape{};
    LogCapture log;
};

TEST_F(EffectRecoverTest, WhenTheTimeIsUpTheEffectGoesBackToItsPoolOrHidesOrStays) {
    // With both flags set the pool wins, as the parking check shows. An action time of 0 means no
    // countdown at all, not retirement at once.
    const RecoverCase cases[] = {
        {true, false, kActionTime, true},
        {true, true, kActionTime, true},
        {false, true, kActionTime, true},
        {false, false, kActionTime, false},
        {true, false, 0.0f, false},
        {false, true, 0.0f, false},
    };
    for (const RecoverCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recoverPool << c.onlyDeactivate << " " << c.actionTime);
        shape = c;
        GameObject& spark = *world.Instantiate(kSparkPath);
        // The spark was created directly and not by the pool, so the pool must be told which path
        // it belongs to before it can take it back.
        if (c.recoverPool) Kavo::Singleton<PoolManager>::Instance().RegisterObj(kSparkPath, spark);
        world.StepFrames(kActionFrames - 1);
        EXPECT_TRUE(spark.ActiveSelf());
        world.Step();
        EXPECT_EQ(spark.ActiveSelf(), !c.retired);
        world.StepSeconds(2.0f);
        EXPECT_EQ(spark.ActiveSelf(), !c.retired);
        // The spark is created without a parent, so having one later means that the pool moved it.
        const bool parked = spark.GetTransform().Parent() != nullptr;
        EXPECT_EQ(parked, c.recoverPool && c.actionTime > 0.0f) << "only a pool parks it under its root";
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(EffectRecoverTest, DisablingCancelsThePendingRetirementAndEachEnablingStartsAfresh) {
    shape = {true, false, kActionTime, true};
    GameObject& spark = TakeSpark();
    world.StepFrames(kActionFrames / 2);
    // Back in the pool early, handed out again: the first countdown must not cut the second short.
    Kavo::Singleton<PoolManager>::Instance().RecoverObject(spark);
    ASSERT_EQ(&TakeSpark(), &spark);
    // The first use ran 15 frames. Had its countdown survived, it would fall due 15 frames into
    // this use, well before the 29 stepped here.
    world.StepFrames(kActionFrames - 1);
    EXPECT_TRUE(spark.ActiveSelf());
    world.Step();
    EXPECT_FALSE(spark.ActiveSelf());

    // Destroyed while counting down: nothing is left to call.
    GameObject& next = TakeSpark();
    world.Destroy(next);
    world.StepSeconds(1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
