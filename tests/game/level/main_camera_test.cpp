/*
 * Checks the level's camera rig: that it is absent from a scene without one, that its final camera
 * stays on, and how long a shake drives the noise gains.
 */
#include "engine/render/camera_noise.h"
#include "engine/render/virtual_camera.h"
#include "game/level/main_camera.h"
#include "tests/game/level/level_test_world.h"

using namespace level_test;

namespace {

using MainCameraTest = LevelWorldTest;

TEST_F(MainCameraTest, ASceneWithoutTheRigHasNone) {
    world->CreateGameObject("Lens").AddComponent<engine::Camera>();
    EXPECT_EQ(MainCamera::Instance(), nullptr);
}

TEST_F(MainCameraTest, TheFinalCameraStaysOnWhenSwitchedToTwice) {
    LoadLevel();
    Step();
    MainCamera& rig = *MainCamera::Instance();
    ASSERT_FALSE(rig.m_finalCam->IsActiveAndEnabled());
    rig.TransferFinalCam();
    rig.TransferFinalCam();
    Step();
    EXPECT_TRUE(rig.m_finalCam->IsActiveAndEnabled());
}

// A shake is 0.3 s of noise (2, 1); a second one does not lengthen the first.
TEST_F(MainCameraTest, AShakeNoisesTheViewForAThirdOfASecond) {
    LoadLevel();
    Step();
    MainCamera& rig = *MainCamera::Instance();
    const auto noise = [&rig] { return glm::vec2(rig.noise->AmplitudeGain(), rig.noise->FrequencyGain()); };
    rig.Shake();
    EXPECT_EQ(noise(), glm::vec2(2.0f, 1.0f));
    Step(9);
    // Asked for at frame 9. The first shake ends at frame 18 (0.3 s at 60 frames per second), so 8
    // more frames still shake and the next is still. Had this call restarted the time, the noise
    // would last to frame 27.
    rig.Shake();
    Step(8);
    EXPECT_EQ(noise(), glm::vec2(2.0f, 1.0f));
    Step(1);
    EXPECT_EQ(noise(), glm::vec2(0.0f, 0.0f));
    Step(9);
    EXPECT_EQ(noise(), glm::vec2(0.0f, 0.0f));
}

}  // namespace
