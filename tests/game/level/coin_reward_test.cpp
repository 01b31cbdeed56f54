// What the coin crowd is worth: the count after a gate, the strip's step, the level's pay.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/level/gate_arithmetic.h"
#include "game/level/level_reward.h"
#include "game/level/multiplier_strip.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int32_t kMostCoins = std::numeric_limits<int32_t>::max();

TEST(GateArithmeticTest, ACrowdThroughOneGateKeepsTheGatesCount) {
    struct Case {
        ChangeCountAction action;
        int32_t value;
        int32_t count;
        int32_t after;
    };
    const Case cases[] = {
        {ChangeCountAction::Multiple, 3, 7, 21},  {ChangeCountAction::Multiple, 1, 7, 7},
        {ChangeCountAction::Multiple, 0, 7, 7},   {ChangeCountAction::Add, 5, 7, 12},
        {ChangeCountAction::Sub, 3, 7, 4},        {ChangeCountAction::Sub, 9, 7, 0},
        {ChangeCountAction::Divide, 2, 7, 3},     {ChangeCountAction::Divide, 2, 1, 0},
        {ChangeCountAction::Divide, 1, 7, 7},     {ChangeCountAction::Divide, 0, 7, 7},
        // An empty crowd sets off no gate; a huge one stops at what a count holds.
        {ChangeCountAction::Add, 5, 0, 0},        {ChangeCountAction::Multiple, 3, kMostCoins, kMostCoins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.action) << " " << c.value << " on " << c.count);
        EXPECT_EQ(CountAfterGate(c.action, c.value, c.count), c.after);
    }
}

TEST(LevelRewardTest, AWinPaysTheDishAndTheCrowdTimesTheStepALossNothing) {
    struct Case {
        bool won;
        int32_t winCoins;
        int32_t crowd;
        int32_t multiplier;
        int32_t paid;
    };
    const Case cases[] = {
        {true, 100, 0, 1, 100},      {true, 100, 25, 1, 125},   {true, 100, 25, 3, 375},
        {false, 100, 25, 3, 0},      {true, 100, 25, 0, 125},  // a step below 1 pays once
        {true, kMostCoins, 25, 2, kMostCoins},                 // never past what a count holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.won << " " << c.winCoins << " + " << c.crowd << " x" << c.multiplier);
        EXPECT_EQ(LevelReward(c.won, c.winCoins, c.crowd, c.multiplier), c.paid);
    }
}

// Steps of 2 from z 10: x1 x2 x3 x5, ten coins a step.
TEST(MultiplierStripTest, TheCrowdCarriesTheChefAStepForEveryTenCoinsUpToTheLast) {
    engine::World world;
    auto& strip = world.CreateGameObject("Strip").AddComponent<MultiplierStrip>();
    strip.m_coinsPerStep = 10;
    strip.m_stepDepth = 2.0f;
    strip.Lay(10.0f, {1, 2, 3, 5});
    EXPECT_FLOAT_EQ(strip.Length(), 8.0f);
    const std::pair<int32_t, size_t> reached[] = {{0, 0}, {9, 0}, {10, 1}, {29, 2}, {30, 3}, {500, 3}, {-4, 0}};
    for (const auto& [coins, step] : reached) EXPECT_EQ(strip.StepReached(coins), step) << coins << " coins";
    const std::pair<float, int32_t> at[] = {{9.9f, 1}, {11.0f, 1}, {12.5f, 2}, {15.0f, 3}, {17.0f, 5}, {30.0f, 5}};
    for (const auto& [z, multiplier] : at) EXPECT_EQ(strip.MultiplierAt(z), multiplier) << "at z " << z;

    strip.Lay(10.0f, {});
    EXPECT_EQ(strip.MultiplierAt(12.5f), 1);
}

}  // namespace
