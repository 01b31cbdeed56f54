#include "game/fx/rotate.h"
#include "game/fx/wnd_rotator.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tests/game/fx/expect_near.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Both start pitched a quarter turn down (forward pointing down) and spin about their own
// forward axis: a spin about the world's z would turn the forward axis instead.
TEST(SpinnersTest, RotateTurnsByItsAnglesTimesSpeedPerSecondAboutItsOwnAxes) {
    World world;
    GameObject& plate = world.CreateGameObject("Plate");
    plate.GetTransform().SetLocalEulerAngles({90, 0, 0});
    Rotate& spin = plate.AddComponent<Rotate>();
    spin.speed = 3.0f;
    spin.eulerAngles = {0, 0, 30};
    world.StepSeconds(1.0f);  // 90 degrees
    ExpectNear(plate.GetTransform().Forward(), {0, -1, 0});
    ExpectNear(plate.GetTransform().Up(), {-1, 0, 0});
}

TEST(SpinnersTest, WNDRotatorTurnsByItsSpeedEveryPhysicsStep) {
    WorldConfig config;
    config.deltaTime = 1.0f / 30.0f;  // two physics steps per frame
    World world(config);
    GameObject& fan = world.CreateGameObject("Fan");
    fan.GetTransform().SetLocalEulerAngles({90, 0, 0});
    fan.AddComponent<WNDRotator>().rotationSpeed = {0, 0, 3};
    world.StepFrames(15);  // 30 steps of 3 degrees
    ExpectNear(fan.GetTransform().Forward(), {0, -1, 0});
    ExpectNear(fan.GetTransform().Up(), {-1, 0, 0});
}

}  // namespace
