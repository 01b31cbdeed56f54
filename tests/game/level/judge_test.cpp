/*
 * Drives a judge through its animations and emojis and checks the animator's clip and time, the
 * emoji objects and the log. The fixture gives the figure an animator with three clips, creates
 * two hidden emoji objects and maps enum values to them in the judge's two dictionaries. The tests
 * then call the judge directly, changing a dictionary first where a lookup has to fail.
 */
#include "game/level/judge.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <memory>

using engine::LogCapture;
using engine::LogLevel;

namespace {

class JudgeTest : public ::testing::Test {
protected:
    JudgeTest() {
        engine::GameObject& figure = world.CreateGameObject("Judge");
        animator = &figure.AddComponent<engine::Animator>();
        for (const char* clip : {"idle", "win", "lose"})
            animator->AddClip(std::make_shared<engine::AnimationClip>(clip, 2.0f, true, nullptr));
        win = &world.CreateGameObject("EmojiWin");
        lose = &world.CreateGameObject("EmojiLose");
        win->SetActive(false);
        lose->SetActive(false);
        // Filled before Awake, as a scene builder does.
        figure.SetActive(false);
        judge = &figure.AddComponent<Judge>();
        judge->m_anim = animator;
        judge->m_animDicts = {{JudgeAnim::Idle, "idle"}, {JudgeAnim::Win, "win"}, {JudgeAnim::Lose, "lose"}};
        // None has no entry here, which is what lets a test ask for an emoji that has no object.
        judge->m_emojiDicts = {{JudgeAnim::Win, win}, {JudgeAnim::Lose, lose}};
        figure.SetActive(true);
    }

    engine::World world;
    engine::Animator* animator = nullptr;
    engine::GameObject* win = nullptr;
    engine::GameObject* lose = nullptr;
    Judge* judge = nullptr;
};

TEST_F(JudgeTest, IdlesFromTheStartAndRestartsAClipOnlyWhenForced) {
    EXPECT_EQ(judge->CurrentAnim(), JudgeAnim::Idle);
    EXPECT_EQ(animator->CurrentClipName(), "idle");
    // Moves the clip off zero, so that a restart shows as time 0 and an ignored request as an
    // unchanged time.
    world.StepFrames(30);
    const float played = animator->Time();
    ASSERT_GT(played, 0.0f);
    LogCapture capture;
    judge->PlayAnim(JudgeAnim::Idle, false);
    EXPECT_FLOAT_EQ(animator->Time(), played);
    judge->PlayAnim(JudgeAnim::Idle, true);
    EXPECT_FLOAT_EQ(animator->Time(), 0.0f);
    judge->PlayAnim(JudgeAnim::Win, false);
    EXPECT_EQ(judge->CurrentAnim(), JudgeAnim::Win);
    EXPECT_EQ(animator->CurrentClipName(), "win");
    EXPECT_EQ(capture.Entries().size(), 0u);
}

TEST_F(JudgeTest, AnAnimationWithoutAClipLogsAndKeepsTheCurrentOne) {
    // The lookup has to fail before the current animation or the clip is touched, even for a
    // forced request; otherwise the judge would report Lose while idle still plays.
    judge->m_animDicts.erase(JudgeAnim::Lose);
    LogCapture capture;
    judge->PlayAnim(JudgeAnim::Lose, true);
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(capture.Entries().back().message, "no this anim = Lose can play");
    EXPECT_EQ(judge->CurrentAnim(), JudgeAnim::Idle);
    EXPECT_EQ(animator->CurrentClipName(), "idle");
}

TEST_F(JudgeTest, AnEmojiIsShownButNeverHidden) {
    LogCapture capture;
    judge->ShowEmoji(JudgeAnim::None);  // no object: nothing, silently
    judge->ShowEmoji(JudgeAnim::Win);
    EXPECT_TRUE(win->ActiveSelf());
    judge->ShowEmoji(JudgeAnim::Lose);
    EXPECT_TRUE(win->ActiveSelf());
    EXPECT_TRUE(lose->ActiveSelf());
    EXPECT_EQ(capture.Entries().size(), 0u);
}

}  // namespace
