/*
 * Checks the Animator against clips whose poses are simple functions of time, so that each
 * expected value can be worked out by hand. The fixture builds a small model and registers the
 * clips; a test then starts one, steps the world a known number of frames and reads the part
 * transforms. Parts are found by object name, and a part that the current clip leaves alone is
 * expected at its rest pose.
 */
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// The length of one world step, used to turn frame counts into clip time.
constexpr float kFrame = 1.0f / 60.0f;

// A model: Character > Body > ArmL, and a Head that no clip moves.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& character = world.CreateGameObject("Character");
        body = &world.CreateGameObject("Body", &character.GetTransform()).GetTransform();
        arm = &world.CreateGameObject("ArmL", body).GetTransform();
        head = &world.CreateGameObject("Head", &character.GetTransform()).GetTransform();
        // These rest positions are the base of the expected values: the clips below add their time
        // to them.
        body->SetLocalPosition({0, 1, 0});
        arm->SetLocalPosition({-0.5f, 0.2f, 0});
        animator = &character.AddComponent<Animator>();
        // Run: the arm swings about x at 90 degrees per second, the body bobs by the time.
        animator->AddClip(std::make_shared<AnimationClip>("Run", 1.0f, true, [](float time, AnimationPose& pose) {
            PartTransform armPose = pose.Rest("ArmL");
            armPose.rotation = glm::angleAxis(glm::radians(90.0f * time), glm::vec3(1, 0, 0));
            pose.Set("ArmL", armPose);
            PartTransform bodyPose = pose.Rest("Body");
            bodyPose.position.y += time;
            pose.Set("Body", bodyPose);
        }));
        // Wave: raises the arm by its time, once.
        animator->AddClip(std::make_shared<AnimationClip>("Wave", 0.5f, false, [](float time, AnimationPose& pose) {
            PartTransform armPose = pose.Rest("ArmL");
            armPose.position.y += time;
            pose.Set("ArmL", armPose);
        }));
        // Still poses for blending.
        animator->AddClip(std::make_shared<AnimationClip>("Left", 1.0f, true, [](float, AnimationPose& pose) {
            pose.Set("Body", {{-2, 0, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1)});
        }));
        // Mirrors Left in position and differs in scale, so a blend shows in both: halfway between
        // the two, x is 0 and the scale is 2.
        animator->AddClip(std::make_shared<AnimationClip>("Right", 1.0f, true, [](float, AnimationPose& pose) {
            pose.Set("Body", {{2, 0, 0}, glm::quat(1, 0, 0, 0), glm::vec3(3)});
        }));
    }

    World world;
    Transform* body = nullptr;
    Transform* arm = nullptr;
    Transform* head = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TheClipIsSampledOnPlayAndEveryFrameAfter) {
    head->SetLocalPosition({0, 2, 0});
    animator->Play("Run");
    EXPECT_EQ(animator->CurrentClipName(), "Run");
    EXPECT_EQ(body->LocalPosition(), glm::vec3(0, 1, 0));  // time 0 at once

    // Thirty frames are half a second: the body rises from 1 to 1.5 and the arm turns 90 * 0.5 =
    // 45 degrees.
    world.StepFrames(30);
    const float time = 30 * kFrame;
    EXPECT_NEAR(animator->Time(), time, 1e-5f);
    EXPECT_NEAR(body->LocalPosition().y, 1.0f + time, 1e-5f);
    EXPECT_NEAR(arm->LocalEulerAngles().x, 45.0f, 1e-2f);
    EXPECT_EQ(arm->LocalPosition(), glm::vec3(-0.5f, 0.2f, 0));  // rest kept where the clip left it
    EXPECT_EQ(head->LocalPosition(), glm::vec3(0, 2, 0));        // no clip moves it
}

TEST_F(AnimatorTest, ALoopingClipWrapsAndAOneShotHoldsItsLastPose) {
    animator->Play("Run");
    // 75 frames are 1.25 s of a one-second clip. The normalized time keeps counting past 1, while
    // the pose is sampled at 0.25, which puts the body at 1.25 and not 2.25.
    world.StepFrames(75);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_NEAR(animator->NormalizedTime(), 1.25f, 1e-4f);
    EXPECT_NEAR(body->LocalPosition().y, 1.25f, 1e-4f);

    animator->Play("Wave");
    // Wave lasts 0.5 s, or 30 frames, so it still plays after 29 and ends on the next step.
    world.StepFrames(29);
    EXPECT_TRUE(animator->IsPlaying());
    world.Step();
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
    world.StepFrames(10);
    // Ten frames past the end the arm is still raised by the full 0.5 and has not dropped back to
    // 0.2.
    EXPECT_NEAR(arm->LocalPosition().y, 0.2f + 0.5f, 1e-5f);
    EXPECT_EQ(animator->CurrentClipName(), "Wave");
}

TEST_F(AnimatorTest, PartsTheNewClipDoesNotMoveGoBackToRest) {
    animator->Play("Run");
    world.StepFrames(20);
    // Makes sure that Run really moved the body, or the return to rest below would prove nothing.
    ASSERT_NE(body->LocalPosition(), glm::vec3(0, 1, 0));
    animator->Play("Wave");
    EXPECT_EQ(body->LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(arm->LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldClipToTheNewOverTheFadeTime) {
    animator->Play("Left");
    world.Step();
    // The new clip is current at once, but the blend starts with no weight on it, so the body is
    // still where Left put it.
    animator->CrossFade("Right", 0.5f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentClipName(), "Right");
    EXPECT_EQ(body->LocalPosition(), glm::vec3(-2, 0, 0));
    // 15 of the 30 fade frames give equal weights: x is halfway from -2 to 2 and the scale halfway
    // from 1 to 3.
    world.StepFrames(15);
    EXPECT_NEAR(body->LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(body->LocalScale().x, 2.0f, 1e-4f);
    world.StepFrames(15);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(body->LocalPosition(), glm::vec3(2, 0, 0));
}

TEST_F(AnimatorTest, UnknownClipsAndPartsAreReported) {
    animator->Play("Run");
    world.Step();
    // Created after Run has started, so it captures the messages of the faulty calls below.
    LogCapture log;
    animator->Play("Dance");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator on Character has no clip named Dance"));
    // An unknown name leaves the running clip in place.
    EXPECT_EQ(animator->CurrentClipName(), "Run");

    animator->AddClip(std::make_shared<AnimationClip>("Tail", 1.0f, true, [](float time, AnimationPose& pose) {
        pose.Set("Tail", {{time, 0, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1)});
    }));
    animator->Play("Tail");
    world.StepFrames(5);
    // The clip is sampled on several frames, yet the missing part is reported a single time.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Character has no part named Tail to animate"), 1);
}

TEST_F(AnimatorTest, StopAndSpeed) {
    animator->SetSpeed(2.0f);
    animator->Play("Run");
    // At double speed, 15 frames cover 0.25 * 2 = 0.5 s of the one-second clip.
    world.StepFrames(15);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
    // Stopping freezes the pose where it is; the parts do not go back to rest.
    animator->Stop();
    const glm::vec3 held = body->LocalPosition();
    world.StepFrames(10);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(body->LocalPosition(), held);
}

}  // namespace
