/*
 * Moves a character controller through small box scenes and checks where it ends up and which
 * CollisionFlags each Move returns. The fixture builds floors, walls and characters whose
 * transform marks the feet, so positions can be compared directly with the faces of the boxes.
 * Most tests call Move without stepping the world, since a move takes effect at once.
 * Parameterised cases cover sliding along walls and fast moves against thin ones.
 */
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kGroundLayer = 6;

class CharacterControllerTest : public ::testing::Test {
protected:
    // Every box is put on the ground layer, so the ground checks that use its mask can find it.
    BoxCollider& AddBox(const std::string& name, const glm::vec3& center, const glm::vec3& size,
                        const glm::vec3& euler = glm::vec3(0.0f)) {
        GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition(center);
        object.GetTransform().SetEulerAngles(euler);
        object.SetLayer(kGroundLayer);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // A floor whose top is at y = 0, `extent` wide in x and z.
    void AddFloor(float extent = 200.0f, float thickness = 1.0f) {
        // The box is placed by its centre, so it sits half its thickness below zero to bring the
        // top to y = 0.
        AddBox("floor", {0, -thickness * 0.5f, 0}, {extent, thickness, extent});
    }
    // A character whose feet are at its transform's position, standing 2 tall.
    CharacterController& AddHero(const glm::vec3& feet, const std::string& name = "hero") {
        GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition(feet);
        auto& controller = object.AddComponent<CharacterController>();
        // Raises the middle of the body by half its height, which puts the feet at the transform.
        controller.SetCenter({0, 1, 0});
        return controller;
    }
    glm::vec3 Feet(const CharacterController& controller) const { return controller.GetTransform().Position(); }

    World world;
    // Must stay declared after world, which it is initialised from.
    Physics& physics = world.GetPhysics();
};

TEST_F(CharacterControllerTest, FallsUnderGravityAndLandsGroundedOnTheFloor) {
    AddFloor(20.0f);
    CharacterController& hero = AddHero({0, 3, 0});
    const float dt = 1.0f / 60.0f;
    float verticalSpeed = 0.0f;
    int landedFrame = -1;
    for (int frame = 0; frame < 120; ++frame) {
        const bool onGround = physics.CheckSphere(Feet(hero), 0.4f, LayerToMask(kGroundLayer));
        // Within 0.4 of the floor the speed goes back to -2 each frame and does not build up. The
        // last stretch then takes about 2.16 / 60 = 0.036 per frame, so landing comes later than
        // in free fall.
        if (onGround && verticalSpeed < 0.5f) verticalSpeed = -2.0f;
        verticalSpeed += -9.8f * dt;
        hero.Move({0, verticalSpeed * dt, 0});
        // Grounded exactly when resting on the floor.
        if (hero.IsGrounded()) {
            EXPECT_NEAR(Feet(hero).y, 0.0f, 1e-3f) << frame;
            if (landedFrame < 0) landedFrame = frame;
        } else {
            // Together with the check above, this leaves no state in which it hovers just over the
            // floor without being grounded.
            EXPECT_GT(Feet(hero).y, 0.01f) << frame;
        }
    }
    // Free fall alone would take 47 frames.
    EXPECT_GT(landedFrame, 45);
    EXPECT_TRUE(hero.IsGrounded());
    EXPECT_NEAR(Feet(hero).y, 0.0f, 1e-3f);
    EXPECT_TRUE(physics.CheckSphere(Feet(hero), 0.4f, LayerToMask(kGroundLayer)));
    // The same sphere with another layer in the mask must miss the floor.
    EXPECT_FALSE(physics.CheckSphere(Feet(hero), 0.4f, LayerToMask(kGroundLayer + 1)));

    // Walking on level ground stays grounded, also by moves that do not press down.
    for (int frame = 0; frame < 95; ++frame) {
        // 95 moves of 0.1 end at x = 9.5, still short of the floor's edge at 10.
        EXPECT_EQ(hero.Move({0.1f, 0, 0}), CollisionFlags::Below) << frame;
        EXPECT_NEAR(Feet(hero).y, 0.0f, 1e-3f);
    }
    // Rising off the floor, even by less than the skin width, is not grounded.
    EXPECT_EQ(hero.Move({0, 0.005f, 0}), CollisionFlags::None);
    EXPECT_EQ(hero.Move({0, -0.005f, 0}), CollisionFlags::Below);
    // Past the floor's edge (x = 10) plus the radius there is nothing below.
    for (int frame = 0; frame < 11; ++frame) hero.Move({0.1f, 0, 0});
    // 106 moves of 0.1 have brought it to x = 10.6, beyond 10 plus the radius of 0.5.
    EXPECT_FALSE(hero.IsGrounded());
    hero.Move({0, -1, 0});
    EXPECT_FALSE(hero.IsGrounded());
    EXPECT_LT(Feet(hero).y, -0.9f);
}

struct SlideCase {
    const char* name;
    glm::vec3 motionPerFrame;
    // Turning swaps the box's x and z extents, so both walls fill the same space and the results
    // must match.
    bool turnedWall;  // the same wall built from a box turned by 90 degrees
};

class SlideTest : public CharacterControllerTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, KeepsTheMotionAlongTheWall) {
    const SlideCase& c = GetParam();
    AddFloor();
    // The wall's face towards the character is at z = 5.
    if (c.turnedWall)
        AddBox("wall", {0, 2, 5.1f}, {0.2f, 4, 40}, {0, 90, 0});
    else
        AddBox("wall", {0, 2, 5.1f}, {40, 4, 0.2f});
    CharacterController& hero = AddHero({0, 0, 0});
    // Collects the flags of all moves, because the first ones do not reach the wall yet. The
    // shallow case needs about 90 of its 100 frames to get there.
    CollisionFlags seen = CollisionFlags::None;
    const int frames = 100;
    for (int frame = 0; frame < frames; ++frame) seen |= hero.Move(c.motionPerFrame + glm::vec3(0, -0.05f, 0));
    EXPECT_TRUE(HasFlag(seen, CollisionFlags::Sides));
    EXPECT_TRUE(hero.IsGrounded());
    // The wall may take away only the motion towards it: all 100 steps along x must arrive in
    // full, 15 units in the shallow case.
    EXPECT_NEAR(Feet(hero).x, c.motionPerFrame.x * frames, 1e-3f);
    EXPECT_NEAR(Feet(hero).z, 4.5f, 0.01f);
    // Stricter than the check above on the wall's side: 4.5 is the face at 5 less the radius of
    // 0.5, and it may be passed by no more than 1e-4.
    EXPECT_LE(Feet(hero).z, 4.5f + 1e-4f);
    EXPECT_NEAR(Feet(hero).y, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlideTest,
                         ::testing::Values(SlideCase{"Diagonal", {0.1f, 0, 0.1f}, false},
                                           SlideCase{"ShallowAngle", {0.15f, 0, 0.05f}, false},
                                           SlideCase{"Leftwards", {-0.1f, 0, 0.1f}, false},
                                           SlideCase{"TurnedWall", {0.1f, 0, 0.1f}, true}),
                         [](const auto& param) { return std::string(param.param.name); });

struct TunnelCase {
    const char* name;
    glm::vec3 motion;
    // Enough moves to reach the obstacle and still push against it in the last one, since only the
    // flags of that move are checked.
    int moves;
};

class TunnelTest : public CharacterControllerTest, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(TunnelTest, AThinWallStopsFastAndLongMoves) {
    const TunnelCase& c = GetParam();
    // The sign of y picks the scene: a drop from 10 onto a thin floor, or a run from the origin at
    // a thin wall.
    const bool falling = c.motion.y < 0;
    if (falling)
        AddFloor(40.0f, 0.02f);  // a thin floor, top at y = 0
    else
        AddBox("wall", {0, 2, 5.01f}, {40, 4, 0.02f});  // a thin wall, face at z = 5
    CharacterController& hero = AddHero(falling ? glm::vec3(0, 10, 0) : glm::vec3(0.0f));
    CollisionFlags last = CollisionFlags::None;
    for (int i = 0; i < c.moves; ++i) last = hero.Move(c.motion);
    if (falling) {
        EXPECT_EQ(last, CollisionFlags::Below);
        EXPECT_NEAR(Feet(hero).y, 0.0f, 1e-3f);
    } else {
        EXPECT_EQ(last, CollisionFlags::Sides);
        // The obstacle is 0.02 thick while a single move covers 0.5 to 30 units, so checking only
        // the end position of a move could miss it.
        EXPECT_NEAR(Feet(hero).z, 4.5f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TunnelTest,
                         ::testing::Values(TunnelCase{"RunningAt30UnitsPerSecond", {0, 0, 0.5f}, 60},
                                           TunnelCase{"StridesLongerThanTheBody", {0, 0, 1.3f}, 20},
                                           TunnelCase{"OneLongMove", {0, 0, 25}, 1},
                                           TunnelCase{"FallingFast", {0, -30, 0}, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CharacterControllerTest, ACeilingBlocksFromAbove) {
    AddFloor();
    AddBox("ceiling", {0, 3, 0}, {10, 1, 10});  // its underside at y = 2.5
    CharacterController& hero = AddHero({0, 0, 0});
    // The head starts at y = 2 and the ceiling at 2.5, so only 0.5 of the requested 1 is possible.
    EXPECT_EQ(hero.Move({0, 1, 0}), CollisionFlags::Above);
    EXPECT_NEAR(Feet(hero).y, 0.5f, 1e-3f);
    EXPECT_FALSE(hero.IsGrounded());
}

TEST_F(CharacterControllerTest, TriggersLetItThroughAndOtherCharactersBlockIt) {
    AddFloor();
    BoxCollider& gate = AddBox("gate", {0, 1, 1.5f}, {4, 2, 0.5f});
    // The gate spans z = 1.25 to 1.75, right across the path, so reaching z = 3 proves that it
    // does not block.
    gate.SetIsTrigger(true);
    CharacterController& other = AddHero({0, 0, 4}, "other");
    CharacterController& hero = AddHero({0, 0, 0});
    CollisionFlags seen = CollisionFlags::None;
    // Forty moves of 0.1 would end on the other character's axis at z = 4 if nothing stopped them.
    for (int i = 0; i < 40; ++i) seen |= hero.Move({0, 0, 0.1f});
    EXPECT_TRUE(HasFlag(seen, CollisionFlags::Sides));
    // Stopped by the other capsule: one diameter from its axis.
    EXPECT_NEAR(Feet(hero).z, 3.0f, 1e-3f);
    // The character that was run into is not pushed.
    EXPECT_NEAR(Feet(other).z, 4.0f, 1e-6f);
}

TEST_F(CharacterControllerTest, ADisabledControllerDoesNotMove) {
    CharacterController& hero = AddHero({1, 2, 3});
    hero.SetEnabled(false);
    EXPECT_EQ(hero.Move({5, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(Feet(hero), glm::vec3(1, 2, 3));
    hero.SetEnabled(true);
    // With nothing in the way the full 5 units are covered, from x = 1 to 6.
    hero.Move({5, 0, 0});
    EXPECT_EQ(Feet(hero), glm::vec3(6, 2, 3));
}

TEST_F(CharacterControllerTest, ItsCollidersFollowTheMoveAtOnce) {
    CharacterController& hero = AddHero({0, 0, 0});
    // No world or physics step follows, so the queries below must already see the new place and no
    // longer the old one.
    hero.Move({10, 0, 0});
    EXPECT_TRUE(physics.CheckSphere({10, 1, 0}, 0.1f));
    EXPECT_FALSE(physics.CheckSphere({0, 1, 0}, 0.1f));
}

}  // namespace
