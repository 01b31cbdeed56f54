/*
 * Steps a simulated world and checks which virtual camera the brain follows and where the view
 * lands. The fixture builds one rig with a camera and a brain; most tests add virtual cameras
 * beside it, step the world, then read the view from the brain's own transform. Frame counts stand
 * for time: 60 steps make up a one-second blend, after one extra step in which the change of
 * camera is noticed. Adding or dropping a step therefore shifts the expected positions.
 */
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/camera_noise.h"
#include "engine/render/virtual_camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {

class CameraBrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& rig = world.CreateGameObject("Main Camera");
        rig.AddComponent<Camera>();
        brain = &rig.AddComponent<CameraBrain>();
        // Tests that set no blend of their own count their frames against this one second of
        // ease-in-out.
        brain->SetDefaultBlend({CameraBlendStyle::EaseInOut, 1.0f});
    }

    // A camera asked for as disabled is switched off before the next step, so a test can bring it
    // in later and watch the change. Tests hold on to earlier references while adding more
    // objects, so they need components to keep their addresses.
    VirtualCamera& AddVirtualCamera(const std::string& name, int priority, const glm::vec3& position,
                                    bool enabled = true) {
        GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto& camera = object.AddComponent<VirtualCamera>();
        camera.SetPriority(priority);
        camera.SetEnabled(enabled);
        return camera;
    }

    glm::vec3 CameraPosition() const { return brain->GetTransform().Position(); }

    World world;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, TheHighestPriorityWinsAndTiesGoToTheMostRecentlyEnabled) {
    // With cuts, a single step is enough for the view to reach the winner.
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 0.0f});
    VirtualCamera& low = AddVirtualCamera("Low", 5, {1, 0, 0});
    VirtualCamera& high = AddVirtualCamera("High", 20, {2, 0, 0});
    VirtualCamera& twin = AddVirtualCamera("Twin", 20, {3, 0, 0});
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &twin);
    EXPECT_EQ(CameraPosition(), glm::vec3(3, 0, 0));

    // Switching off and on with no step between still makes High the most recently enabled, so it
    // now beats Twin at the same priority of 20.
    high.SetEnabled(false);
    high.SetEnabled(true);
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);

    // Deactivating the whole object takes its camera out of the running too, which leaves Twin at
    // 20 against Low at 5.
    high.GetGameObject().SetActive(false);
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &twin);

    low.SetPriority(50);
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
    EXPECT_EQ(CameraPosition(), glm::vec3(1, 0, 0));
}

TEST_F(CameraBrainTest, TheFirstLiveCameraIsCutToAndTheViewStaysWhenNoneIsLeft) {
    VirtualCamera& only = AddVirtualCamera("Only", 10, {4, 5, 6});
    only.GetTransform().SetEulerAngles({0, 90, 0});
    // The fixture's one-second blend does not apply here: there was no live camera before, so
    // position and rotation arrive within one step.
    world.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), glm::vec3(4, 5, 6));
    EXPECT_NEAR(brain->GetTransform().EulerAngles().y, 90.0f, 1e-3f);

    only.SetEnabled(false);
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(CameraPosition(), glm::vec3(4, 5, 6));
}

TEST_F(CameraBrainTest, AChangeOfLiveCameraBlendsOverTheConfiguredTimeToTheFrame) {
    AddVirtualCamera("Run", 10, {0, 0, 0});
    VirtualCamera& final = AddVirtualCamera("Final", 20, {10, 0, 0}, false);
    world.Step();
    ASSERT_EQ(CameraPosition(), glm::vec3(0, 0, 0));

    final.SetEnabled(true);
    world.Step();  // the change is seen: the blend starts where the view was
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), &final);
    EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-4f);

    world.StepFrames(15);  // a quarter of a second: the ease-in is slow at first
    // The ease is 3t² - 2t³: at t = 15/60 = 0.25 that is 0.1875 - 0.03125 = 0.15625 of the 10
    // units.
    EXPECT_NEAR(CameraPosition().x, 10.0f * 0.15625f, 1e-3f);
    world.StepFrames(15);  // half way in time is half way in space
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);
    // 15 + 15 + 29 makes 59 of the 60 frames. The step after it ends the blend exactly on the
    // target, so that position is compared without a tolerance.
    world.StepFrames(29);  // one frame short of the blend's end
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_LT(CameraPosition().x, 10.0f - 1e-3f);
    world.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), glm::vec3(10, 0, 0));
}

// A blend with a rise passes over what stands between the cameras: highest at its middle, on
// the straight way at both ends.
TEST_F(CameraBrainTest, ABlendWithARiseArcsOverTheStraightWay) {
    brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f, 2.0f});
    AddVirtualCamera("Run", 10, {0, 3, 0});
    VirtualCamera& final = AddVirtualCamera("Final", 20, {10, 3, 0}, false);
    world.Step();
    final.SetEnabled(true);
    world.Step();
    EXPECT_NEAR(CameraPosition().y, 3.0f, 1e-4f);
    float highest = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        world.Step();
        const glm::vec3 at = CameraPosition();
        EXPECT_GE(at.y, 3.0f - 1e-4f) << frame;
        if (frame == 15) {
            // The rise follows 4t(1 - t): at t = 0.25 that is 0.75 of 2 units, so y is 4.5. It
            // peaks at frame 30 with the full 2 units, y = 5.
            EXPECT_NEAR(at.y, 3.0f + 2.0f * 0.75f, 1e-3f);  // a quarter of the way
        }
        highest = std::max(highest, at.y);
    }
    EXPECT_NEAR(highest, 5.0f, 1e-3f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), glm::vec3(10, 3, 0));
}

TEST_F(CameraBrainTest, LinearAndCutBlendStyles) {
    struct Case {
        CameraBlend blend;
        int framesAfterChange;
        float expectedX;
    };
    // Linear covers 15/60 of 10 units, which is 2.5. A cut ignores its one-second time, and an
    // ease of zero seconds acts as a cut, so both stand at 10 on the very step that sees the
    // change.
    for (const Case& c : {Case{{CameraBlendStyle::Linear, 1.0f}, 15, 2.5f}, Case{{CameraBlendStyle::Cut, 1.0f}, 0, 10.0f},
                          Case{{CameraBlendStyle::EaseInOut, 0.0f}, 0, 10.0f}}) {
        World local;
        GameObject& rig = local.CreateGameObject("Main Camera");
        auto& localBrain = rig.AddComponent<CameraBrain>();
        localBrain.SetDefaultBlend(c.blend);
        local.CreateGameObject("From").AddComponent<VirtualCamera>();
        GameObject& toObject = local.CreateGameObject("To");
        toObject.GetTransform().SetPosition({10, 0, 0});
        auto& to = toObject.AddComponent<VirtualCamera>();
        // Neither camera is given a priority, so To wins the tie by being enabled last.
        to.SetEnabled(false);
        local.Step();
        to.SetEnabled(true);
        local.StepFrames(1 + c.framesAfterChange);
        EXPECT_NEAR(rig.GetTransform().Position().x, c.expectedX, 1e-3f);
    }
}

TEST_F(CameraBrainTest, AnInterruptedBlendStartsOverFromWhereTheViewIs) {
    VirtualCamera& a = AddVirtualCamera("A", 10, {0, 0, 0});
    VirtualCamera& b = AddVirtualCamera("B", 20, {10, 0, 0}, false);
    world.Step();
    b.SetEnabled(true);
    // One step to notice the change and 30 of the blend's 60 frames.
    world.StepFrames(31);
    const float halfWay = CameraPosition().x;
    ASSERT_NEAR(halfWay, 5.0f, 1e-3f);

    b.SetEnabled(false);  // back to A, from the middle
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
    EXPECT_NEAR(CameraPosition().x, halfWay, 1e-4f);
    // The way back takes the full 60 frames although only half the distance is left.
    world.StepFrames(60);
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 0, 0));
}

TEST_F(CameraBrainTest, FollowAndLookAtTargetsPlaceTheVirtualCamera) {
    GameObject& player = world.CreateGameObject("Player");
    GameObject& stage = world.CreateGameObject("Stage");
    stage.GetTransform().SetPosition({0, 0, 50});
    VirtualCamera& follow = AddVirtualCamera("Follow", 10, {0, 0, 0});
    follow.SetFollow(&player.GetTransform());
    follow.SetFollowOffset({0, 6, -8});
    follow.SetLookAt(&stage.GetTransform());
    follow.SetLookAtOffset({0, 6, 0});

    player.GetTransform().SetPosition({1, 0, 20});
    world.Step();
    // The player at (1, 0, 20) plus the offset (0, 6, -8).
    EXPECT_EQ(CameraPosition(), glm::vec3(1, 6, 12));
    const glm::vec3 forward = brain->GetTransform().Forward();
    // The aim point is the stage at (0, 0, 50) raised by the look-at offset of 6, level with the
    // camera, so the view does not tilt.
    const glm::vec3 expected = glm::normalize(glm::vec3(0, 6, 50) - glm::vec3(1, 6, 12));
    EXPECT_NEAR(glm::dot(forward, expected), 1.0f, 1e-5f);
    EXPECT_EQ(follow.GetTransform().Position(), glm::vec3(1, 6, 12));

    Destroy(&player);
    world.Step();  // a lost target leaves the camera where it was
    EXPECT_EQ(CameraPosition(), glm::vec3(1, 6, 12));
}

TEST_F(CameraBrainTest, NoiseShakesTheViewOnTopOfTheLiveCamera) {
    VirtualCamera& shaky = AddVirtualCamera("Shaky", 10, {0, 2, 0});
    auto& noise = shaky.GetGameObject().AddComponent<CameraNoise>();
    noise.SetAmplitudeGain(2.0f);
    noise.SetFrequencyGain(1.0f);
    // The first live camera is cut to, so no blend is mixed in and any distance from (0, 2, 0) is
    // the shake.
    world.StepFrames(20);
    EXPECT_GT(glm::length(CameraPosition() - glm::vec3(0, 2, 0)), 1e-4f);
    EXPECT_EQ(shaky.GetTransform().Position(), glm::vec3(0, 2, 0));  // the shake is not written back

    noise.SetAmplitudeGain(0.0f);
    noise.SetFrequencyGain(0.0f);
    world.Step();
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 2, 0));
    EXPECT_EQ(brain->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
}

}  // namespace
