// Counts heap allocations, to show that a steady set of tweens,
// delayed calls and routines allocates nothing per frame.

#include "engine/core/routines.h"
#include "engine/core/world.h"
#include "engine/tween/delayed_calls.h"
#include "engine/tween/tween_factories.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "tests/engine/tween/frame_hooks.h"
#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::FrameHooks;

namespace {

Routine FadeEveryFrame(float& volume) {
    for (;;) {
        volume = volume > 0.0f ? volume - 0.01f : 1.0f;
        co_await WaitForNextFrame{};
    }
}

Routine PauseAndResume(int& resumes) {
    for (;;) {
        co_await WaitForSeconds(0.1f);
        co_await WaitForEndOfFrame{};
        ++resumes;
    }
}

// Reschedules itself from inside its own call, so one pending call is replaced by the next every
// 0.25 s. Both references are kept in the lambda and must outlive the pending call.
void Recover(int& recovered, Object& owner) {
    ++recovered;
    DelayedCall(
        0.25f, [&recovered, &owner] { Recover(recovered, owner); }, &owner);
}

TEST(SteadyStateAllocationTest, SteppingAllocatesNothing) {
    World world;
    GameObject& hud = world.CreateUIObject("hud");
    Transform& coinRoot = world.CreateGameObject("coin root").GetTransform();
    Transform& finger = world.CreateGameObject("finger").GetTransform();
    Transform& hand = world.CreateGameObject("hand").GetTransform();
    Graphic& image = hud.AddComponent<Graphic>();
    CanvasGroup& group = hud.AddComponent<CanvasGroup>();
    FrameHooks& owner = hud.AddComponent<FrameHooks>();

    DOLocalMoveX(finger, 5.0f, 2.0f).SetEase(Ease::InOutCubic).SetLoops(-1, LoopType::Yoyo);
    DOPath(hand, {{1, 0, 0}, {1, 2, 0}, {3, 2, 0}}, 2.0f, PathType::Linear, PathMode::Sidescroller2D, 10).SetLoops(-1);
    DOFade(image, 0.0f, 0.6f).SetLoops(-1, LoopType::Yoyo);
    DOFade(group, 0.0f, 0.5f).SetLoops(-1);
    int coins = 0;
    // Lasts 1000 s, far longer than the test's 11 s, so the count-up is still running when the
    // active tweens are counted.
    DOInt([&] { return coins; }, [&](int v) { coins = v; }, 1000000, 1000.0f).OnUpdate([&] {
        DOKill(coinRoot);  // the HUD's pulse, restarted on every step of the count-up
        coinRoot.SetLocalScale(glm::vec3(1));
        DOScale(coinRoot, 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo);
    });
    float volume = 1.0f;
    int resumes = 0;
    int recovered = 0;
    StartRoutine(owner, FadeEveryFrame(volume));
    StartRoutine(owner, PauseAndResume(resumes));
    Recover(recovered, owner);

    TimeState& time = world.GetTime();
    // Steps the three systems directly instead of calling world.Step(), so the count covers them
    // alone. The frame number has to be advanced by hand for that reason.
    const auto step = [&] {
        ++time.frameCount;
        world.GetRoutines().StepFrame(time.deltaTime);
        world.GetTweens().Step(time.deltaTime);
        world.GetDelayedCalls().Step(time.deltaTime);
        world.GetRoutines().StepEndOfFrame();
    };
    // One second of steps takes the delayed calls and timed waits through several rounds before
    // counting starts.
    for (int i = 0; i < 60; ++i) step();  // storage reaches its size

    const long before = AllocationsOnThisThread();
    for (int i = 0; i < 600; ++i) step();
    EXPECT_EQ(AllocationsOnThisThread() - before, 0);

    EXPECT_GT(coins, 0);
    // Proves the loops really ran: 660 steps are 11 s, which allows about 110 resumes at 0.1 s and
    // about 45 recoveries at 0.25 s, well above both limits.
    EXPECT_GE(resumes, 50);
    EXPECT_GE(recovered, 25);
    // Finger, path, two fades, the count-up and a single pulse, because each restart kills the
    // pulse before it.
    EXPECT_EQ(world.GetTweens().ActiveCount(), 6);
}

}  // namespace
