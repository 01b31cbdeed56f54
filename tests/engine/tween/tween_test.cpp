/*
 * Checks the timing, values, loops, callbacks and lifetime of tweens by stepping a World a known
 * number of frames and comparing the result with hand-worked numbers. At the default step one
 * second is 60 frames. A tween takes its start value when it begins to move, not when it is
 * created, then on each step writes its value and runs the update callback, with the completion
 * callback after the last one. Tests with a table of cases build a fresh World for each case, so
 * no tween carries over to the next.
 */
#include "engine/core/world.h"
#include "engine/tween/tween_factories.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "tests/engine/tween/frame_hooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::FrameHooks;

namespace {

// Returned as an unnamed temporary, so the World is built directly in the caller's variable.
// Naming it first would demand a move or copy constructor.
World MakeWorld(float deltaTime) {
    WorldConfig config;
    config.deltaTime = deltaTime;
    return World(config);
}

void ExpectVec3(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << what << " axis " << i;
}

class TweenTest : public ::testing::Test {
protected:
    int Frame() const { return world.GetTime().frameCount; }
    TweenManager& Tweens() { return world.GetTweens(); }

    World world;
};

// ---------------------------------------------------------------- timing

TEST(TweenTimingTest, FadeCompletesInTheFrameItsDurationIsReached) {
    struct Case {
        float deltaTime;
        int frames;  // 0.6 s in frames
    };
    // 1/50 s sums to just under 0.6 s in float: the tolerance keeps it from a frame late.
    for (const Case c : {Case{1.0f / 60.0f, 36}, Case{1.0f / 50.0f, 30}, Case{1.0f / 30.0f, 18}}) {
        World world = MakeWorld(c.deltaTime);
        Graphic& image = world.CreateUIObject("image").AddComponent<Graphic>();
        image.SetColor({1, 1, 1, 0});
        int completedAt = -1;
        DOFade(image, 1.0f, 0.6f).OnComplete([&] { completedAt = world.GetTime().frameCount; });
        // Stops one frame short of the end, so the checks before and after the single Step pin
        // completion to an exact frame.
        world.StepFrames(c.frames - 1);
        EXPECT_EQ(completedAt, -1) << c.deltaTime;
        EXPECT_LT(image.Color().w, 1.0f) << c.deltaTime;
        world.Step();
        EXPECT_EQ(completedAt, c.frames) << c.deltaTime;
        EXPECT_FLOAT_EQ(image.Color().w, 1.0f);
    }
}

TEST_F(TweenTest, TweenStartedDuringAFrameFirstAdvancesInTheNextFrame) {
    struct Case {
        const char* where;
        int startedIn;    // the frame the 0.6 s tween is started in
        // The frame of the start is not counted: 0.6 s is 36 frames, so a start in frame 5
        // completes in 41 and one in frame 12 completes in 48.
        int completesIn;  // 36 frames later
    };
    const Case cases[] = {
        {"before the first frame", 0, 36},
        {"in Update", 5, 41},
        {"in LateUpdate", 5, 41},
        {"in the completion of a 0.2 s tween", 12, 48},
    };
    for (const Case& c : cases) {
        World local;
        FrameHooks& hooks = local.CreateGameObject("hooks").AddComponent<FrameHooks>();
        float value = 0.0f;
        int startedIn = -1;
        int completedIn = -1;
        std::vector<float> seenInStartFrame;
        const auto start = [&] {
            startedIn = local.GetTime().frameCount;
            // Linear from 0 to 36 over 36 frames adds one unit a frame, so the value equals the
            // number of times the tween has advanced.
            DOFloat([&] { return value; }, [&](float v) { value = v; }, 36.0f, 0.6f)
                .SetEase(Ease::Linear)
                .OnComplete([&] { completedIn = local.GetTime().frameCount; });
        };
        // Copied into a std::string so that == compares the text; on the const char* itself it
        // would compare addresses.
        const std::string where = c.where;
        if (where == "before the first frame") start();
        if (where == "in Update")
            hooks.onUpdate = [&] {
                if (local.GetTime().frameCount == 5) start();
            };
        if (where == "in LateUpdate")
            hooks.onLateUpdate = [&] {
                if (local.GetTime().frameCount == 5) start();
            };
        // The 0.2 s tween ends in frame 12, so `start` adds a tween while the manager is in the
        // middle of stepping. The new tween must not be advanced by that same pass.
        if (where == "in the completion of a 0.2 s tween") DOScale(hooks.GetTransform(), 2.0f, 0.2f).OnComplete(start);
        // The tween's own frame never moves it, even though the frame's Step runs after Update.
        const auto lateUpdate = hooks.onLateUpdate;
        // Wraps the hook set above instead of replacing it. The earlier hook is captured by value
        // because onLateUpdate itself is overwritten here; it runs first, so a start made in
        // LateUpdate has already set startedIn when the check follows.
        hooks.onLateUpdate = [&, lateUpdate] {
            if (lateUpdate) lateUpdate();
            if (local.GetTime().frameCount == startedIn) seenInStartFrame.push_back(value);
        };

        local.StepFrames(c.startedIn + 1);
        EXPECT_EQ(startedIn, c.startedIn) << c.where;
        EXPECT_NEAR(value, 1.0f, 1e-4) << c.where << ": one frame's worth after the first advance";
        for (float seen : seenInStartFrame) EXPECT_EQ(seen, 0.0f) << c.where;
        // Runs up to the frame before completion: from frame 6 with completion in 41 that is 34
        // steps, ending in frame 40.
        local.StepFrames(c.completesIn - local.GetTime().frameCount - 1);
        EXPECT_EQ(completedIn, -1) << c.where;
        local.Step();
        EXPECT_EQ(completedIn, c.completesIn) << c.where;
        // Exact on purpose: the last step must write the end value itself, not a rounded
        // neighbour.
        EXPECT_EQ(value, 36.0f) << c.where;
    }
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
    Transform& panel = world.CreateGameObject("panel").GetTransform();
    int updates = 0;
    int completedAt = -1;
    DOLocalMoveX(panel, 10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&] { ++updates; }).OnComplete([&] {
        completedAt = Frame();
    });
    // Ends in frame 15, halfway through the delay, where the position must still be untouched.
    world.StepFrames(15);
    EXPECT_EQ(panel.LocalPosition().x, 0.0f);
    panel.SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    world.StepFrames(30);               // 0.25 s into the move
    // The delay ends in frame 30 and this is frame 45, half of the 0.5 s move: 4 + (10 - 4) * 0.5
    // = 7. A start value read at creation would give 5.
    EXPECT_NEAR(panel.LocalPosition().x, 7.0f, 1e-4);
    world.StepFrames(15);
    EXPECT_EQ(completedAt, 60);
    EXPECT_EQ(panel.LocalPosition().x, 10.0f);
    // Frames 30 to 60 inclusive make 31.
    EXPECT_EQ(updates, 31);  // none during the delay; the frame it ends writes the start value
}

// ---------------------------------------------------------------- what tweens change

TEST_F(TweenTest, EachKindChangesItsPropertyHalfwayAndToTheEnd) {
    struct Scene {
        Transform* child;
        Graphic* image;
        CanvasGroup* group;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> start;
        std::function<glm::vec4(Scene&)> read;
        glm::vec4 halfway;
        glm::vec4 end;
    };
    // The readers pad their result to a vec4 so that positions, scales, colours and alpha can
    // share one comparison loop.
    const auto world3 = [](Scene& s) { return glm::vec4(s.child->Position(), 0); };
    const auto local3 = [](Scene& s) { return glm::vec4(s.child->LocalPosition(), 0); };
    const auto scale3 = [](Scene& s) { return glm::vec4(s.child->LocalScale(), 0); };
    // The child sits at local (1, 2, 3) under a parent at (10, 0, 0) with scale 2: world (12, 4, 6).
    const Case cases[] = {
        {"DOMove",
         [](Scene& s) {
             // The target is in world space: x runs from 12 to 22 and is 17 halfway, which under
             // this parent is a local x of (17 - 10) / 2 = 3.5. Mixing up the two spaces would
             // therefore show.
             DOMove(*s.child, {22, 4, 6}, 1).SetEase(Ease::Linear);
         },
         world3,
         {17, 4, 6, 0},
         {22, 4, 6, 0}},
        {"DOMoveY",
         [](Scene& s) { DOMoveY(*s.child, 14, 1).SetEase(Ease::Linear); },
         world3,
         {12, 9, 6, 0},
         {12, 14, 6, 0}},
        {"DOLocalMove",
         [](Scene& s) {
             DOLocalMove(*s.child, {3, 2, 1}, 1).SetEase(Ease::Linear);
         },
         local3,
         {2, 2, 2, 0},
         {3, 2, 1, 0}},
        {"DOLocalMoveZ",
         [](Scene& s) { DOLocalMoveZ(*s.child, 5, 1).SetEase(Ease::Linear); },
         local3,
         {1, 2, 4, 0},
         {1, 2, 5, 0}},
        {"DOScale uniform",
         [](Scene& s) { DOScale(*s.child, 3, 1).SetEase(Ease::Linear); },
         scale3,
         {2, 2, 2, 0},
         {3, 3, 3, 0}},
        {"DOScale vector",
         [](Scene& s) {
             // The axes cover different distances in the same time: from 1 to 2, 3 and 5, so 1.5,
             // 2 and 3 halfway.
             DOScale(*s.child, {2, 3, 5}, 1).SetEase(Ease::Linear);
         },
         scale3,
         {1.5f, 2, 3, 0},
         {2, 3, 5, 0}},
        {"DOFade image",
         [](Scene& s) { DOFade(*s.image, 0, 1).SetEase(Ease::Linear); },
         [](Scene& s) { return s.image->Color(); },
         {0.2f, 0.4f, 0.6f, 0.5f},
         {0.2f, 0.4f, 0.6f, 0}},
        {"DOFade canvas group", [](Scene& s) { DOFade(*s.group, 0, 1).SetEase(Ease::Linear); },
         [](Scene& s) { return glm::vec4(s.group->Alpha()); }, glm::vec4(0.5f), glm::vec4(0)},
    };
    for (const Case& c : cases) {
        World local;
        GameObject& parent = local.CreateGameObject("parent");
        parent.GetTransform().SetLocalPosition({10, 0, 0});
        parent.GetTransform().SetLocalScale(glm::vec3(2));
        GameObject& child = local.CreateGameObject("child", &parent.GetTransform());
        child.GetTransform().SetLocalPosition({1, 2, 3});
        Scene scene{&child.GetTransform(), &child.AddComponent<Graphic>(), &child.AddComponent<CanvasGroup>()};
        scene.image->SetColor({0.2f, 0.4f, 0.6f, 1});
        c.start(scene);
        // The tweens last 1 s, so 30 frames are half of it and the next 30 reach the end.
        local.StepFrames(30);
        const glm::vec4 halfway = c.read(scene);
        local.StepFrames(30);
        const glm::vec4 end = c.read(scene);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(halfway[i], c.halfway[i], 1e-4) << c.name << " halfway, component " << i;
            EXPECT_NEAR(end[i], c.end[i], 1e-4) << c.name << " end, component " << i;
        }
        EXPECT_EQ(local.GetTweens().ActiveCount(), 0) << c.name;
    }
}

TEST_F(TweenTest, AxisMoveAndFadeLeaveTheOtherValuesLive) {
    GameObject& finger = world.CreateUIObject("finger");
    Transform& transform = finger.GetTransform();
    Graphic& image = finger.AddComponent<Graphic>();
    DOLocalMoveX(transform, 8.0f, 1.0f);
    DOFade(image, 0.0f, 1.0f);
    world.StepFrames(20);
    // Changes y and z in the middle of the move and leaves x as the tween set it. A tween that
    // wrote back the whole position it started from would undo this; the colour below is tested
    // the same way, with alpha as the animated part.
    transform.SetLocalPosition({transform.LocalPosition().x, 5, 6});
    image.SetColor({1, 0, 0, image.Color().w});
    world.StepFrames(40);
    ExpectVec3(transform.LocalPosition(), {8, 5, 6}, "finger");
    EXPECT_EQ(image.Color(), glm::vec4(1, 0, 0, 0));
}

TEST_F(TweenTest, TweenWithoutEaseFollowsOutQuad) {
    float value = 0.0f;
    DOFloat([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    world.StepFrames(15);
    EXPECT_NEAR(value, 0.4375f, 1e-4);  // 1 - (1 - 0.25)^2
}

TEST_F(TweenTest, IntTweenSetsTheNearestWholeNumberEveryStep) {
    int coins = 250;
    std::vector<int> shown;
    DOInt([&] { return coins; }, [&](int v) { coins = v; }, 351, 1.2f).SetEase(Ease::OutCubic).OnUpdate([&] {
        // Reads the variable the setter writes, so this also checks that the value is set before
        // the update callback runs.
        shown.push_back(coins);
    });
    world.StepFrames(80);
    // 1.2 s is 72 frames; the 8 further steps must add no updates.
    ASSERT_EQ(shown.size(), 72u);
    for (int k = 1; k <= 72; ++k) {
        const double t = k / 72.0;
        // In frame 36, for example, t is 0.5 and the ease 0.875, so 250 + 88.375 = 338.375 is
        // shown as 338.
        const double expected = 250.0 + 101.0 * (1.0 - std::pow(1.0 - t, 3.0));  // OutCubic
        EXPECT_EQ(shown[k - 1], std::lround(expected)) << "frame " << k;
    }
}

TEST_F(TweenTest, PathMovesAtConstantSpeedFromWhereTheTransformStarts) {
    struct Case {
        const char* name;
        glm::vec3 start;
        Ease ease;
        int loops;
        int frame;
        glm::vec3 expected;
    };
    // Points (1, 0, 0) and (1, 3, 0); from (-3, 0, 0) the path is 4 + 3 long.
    const Case cases[] = {
        {"a quarter", {-3, 0, 0}, Ease::Linear, 1, 15, {-1.25f, 0, 0}},
        {"halfway, into the second segment", {-3, 0, 0}, Ease::Linear, 1, 30, {0.5f, 0, 0}},
        {"at the end", {-3, 0, 0}, Ease::Linear, 1, 60, {1, 3, 0}},
        {"default ease", {-3, 0, 0}, kDefaultEase, 1, 30, {1, 1.25f, 0}},  // 0.75 of 7
        {"restarted loop begins at the start", {-3, 0, 0}, Ease::Linear, -1, 75, {-1.25f, 0, 0}},
        {"standing on the first point adds no time", {1, 0, 0}, Ease::Linear, 1, 30, {1, 1.5f, 0}},
    };
    for (const Case& c : cases) {
        World local;
        Transform& hand = local.CreateGameObject("hand").GetTransform();
        // The path runs from the transform's own position through the given points, and the eased
        // time picks a distance along its whole length. With the default ease, frame 30 gives 0.75
        // * 7 = 5.25: 4 units use up the first segment and the remaining 1.25 go up the second.
        // Starting on the first point makes that segment zero long, so half of the path is 1.5 of
        // the remaining 3.
        DOPath(hand, {{1, 0, 0}, {1, 3, 0}}, 1.0f, PathType::Linear, PathMode::Sidescroller2D, 10)
            .SetEase(c.ease)
            .SetLoops(c.loops);
        hand.SetPosition(c.start);  // before the first frame: the tween starts from here
        local.StepFrames(c.frame);
        ExpectVec3(hand.Position(), c.expected, c.name);
    }
}

// ---------------------------------------------------------------- loops and callbacks

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        Ease ease;
        // A loop lasts 60 frames, so frame 75 is a quarter into the second one. A yoyo loop runs
        // time backwards there, at t = 0.75, where OutQuad gives 0.9375; easing the way back
        // afresh would give 1 - 0.4375 = 0.5625 instead.
        int probeFrame;
        float probeValue;
        int completesIn;  // -1: never
        float endValue;
    };
    const Case cases[] = {
        {"restart 3", 3, LoopType::Restart, Ease::Linear, 75, 0.25f, 180, 1},
        {"yoyo 2 runs back in mirrored time", 2, LoopType::Yoyo, Ease::OutQuad, 75, 0.9375f, 120, 0},
        {"yoyo 3 ends at the end value", 3, LoopType::Yoyo, Ease::Linear, 150, 0.5f, 180, 1},
        {"without end", -1, LoopType::Restart, Ease::Linear, 615, 0.25f, -1, 0},
        {"0 loops run once", 0, LoopType::Yoyo, Ease::Linear, 30, 0.5f, 60, 1},
    };
    for (const Case& c : cases) {
        World local;
        float value = 0.0f;
        int completedIn = -1;
        DOFloat([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(c.ease)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { completedIn = local.GetTime().frameCount; });
        local.StepFrames(c.probeFrame);
        EXPECT_NEAR(value, c.probeValue, 1e-4) << c.name;
        // Goes past the latest finite end, frame 180, for all cases, so a completion that should
        // not come would be noticed.
        local.StepFrames(200);
        EXPECT_EQ(completedIn, c.completesIn) << c.name;
        // The endless case has no final value to compare.
        if (c.completesIn > 0) {
            EXPECT_EQ(value, c.endValue) << c.name;
        }
    }
}

TEST_F(TweenTest, PulseOfTwoYoyoLoopsReturnsToItsStart) {
    Transform& coin = world.CreateGameObject("coin").GetTransform();
    // Each loop takes the full 0.1 s, or 6 frames, so two loops last 12: the top is reached in
    // frame 6, and the tween is still active in frame 11.
    const Tween pulse = DOScale(coin, 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo);
    world.StepFrames(6);
    ExpectVec3(coin.LocalScale(), glm::vec3(1.1f), "top of the pulse");
    world.StepFrames(5);
    EXPECT_TRUE(pulse.IsActive());
    world.Step();
    ExpectVec3(coin.LocalScale(), glm::vec3(1), "end of the pulse");
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, UpdateRunsEveryStepAndCompletionOnceAfterTheLast) {
    std::vector<std::string> calls;
    Transform& panel = world.CreateGameObject("panel").GetTransform();
    DOLocalMoveY(panel, 1.0f, 0.05f)  // three frames
        .OnUpdate([&] { calls.push_back("update " + std::to_string(Frame())); })
        .OnComplete([&] { calls.push_back("complete " + std::to_string(Frame())); });
    world.StepFrames(10);
    // The last frame has both callbacks, update first, and the 7 frames after it add nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"update 1", "update 2", "update 3", "complete 3"}));
}

// ---------------------------------------------------------------- killing and lifetime

TEST_F(TweenTest, KillStopsOnlyTheTargetsTweensAndTheyNeverComplete) {
    GameObject& message = world.CreateUIObject("message");
    CanvasGroup& group = message.AddComponent<CanvasGroup>();
    int risen = 0;
    int faded = 0;
    DOLocalMoveY(message.GetTransform(), 200.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++risen; });
    DOFade(group, 0.0f, 1.0f).OnComplete([&] { ++faded; });
    world.StepFrames(30);
    // Matches the target itself, not its GameObject: the fade on the CanvasGroup of the same
    // object keeps running. The result is the number of tweens killed.
    EXPECT_EQ(DOKill(message.GetTransform()), 1);
    world.StepFrames(60);
    EXPECT_EQ(risen, 0);
    EXPECT_NEAR(message.GetTransform().LocalPosition().y, 100.0f, 1e-3);  // left where it was
    EXPECT_EQ(faded, 1);
    // The fade finished in frame 60, so nothing is left to kill.
    EXPECT_EQ(DOKill(group), 0);
}

TEST_F(TweenTest, ValueTweenTiedToATargetIsKilledWithIt) {
    GameObject& window = world.CreateUIObject("window");
    CanvasGroup& group = window.AddComponent<CanvasGroup>();
    int value = 0;
    bool completed = false;
    // The tween sees just a getter and a setter, so SetTarget is what lets DOKill(group) find it.
    DOInt([&] { return value; }, [&](int v) { value = v; }, 100, 1.0f).SetTarget(group).OnComplete([&] {
        completed = true;
    });
    world.StepFrames(10);
    EXPECT_EQ(DOKill(window.GetTransform()), 0);
    EXPECT_EQ(DOKill(group), 1);
    world.StepFrames(60);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KilledInItsOwnLastUpdateItDoesNotComplete) {
    Transform& panel = world.CreateGameObject("panel").GetTransform();
    bool completed = false;
    DOLocalMoveX(panel, 1.0f, 0.05f)  // three frames
        .OnUpdate([&] {
            // Frame 3 is the last of the tween, so the kill falls between its final update and its
            // completion. The manager has to look again after the callback, or it would complete a
            // tween that was just killed.
            if (Frame() == 3) DOKill(panel);
        })
        .OnComplete([&] { completed = true; });
    world.StepFrames(5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(panel.LocalPosition().x, 1.0f);  // the last value was written before the kill
}

TEST_F(TweenTest, RestartingAPulseFromACountUpEveryStepLeavesOneLastPulse) {
    Transform& coinRoot = world.CreateGameObject("coin root").GetTransform();
    int coins = 0;
    std::vector<float> scalesDuringCountUp;
    const auto playMoneyFlyAnim = [&] {
        // Killing comes first and the reset second, so that the new pulse starts from scale 1 and
        // not from wherever an interrupted one stopped.
        DOKill(coinRoot);
        coinRoot.SetLocalScale(glm::vec3(1));
        DOScale(coinRoot, 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo);
    };
    DOInt([&] { return coins; }, [&](int v) { coins = v; }, 100, 1.2f).SetEase(Ease::OutCubic).OnUpdate([&] {
        // Must be read before the restart below sets the scale to 1, or the check would hold no
        // matter what the old pulse did.
        scalesDuringCountUp.push_back(coinRoot.LocalScale().x);
        playMoneyFlyAnim();
    });
    world.StepFrames(72);
    EXPECT_EQ(coins, 100);
    // Each pulse is killed by the next step before it first advances.
    for (float scale : scalesDuringCountUp) EXPECT_EQ(scale, 1.0f);
    // The count-up ended in frame 72, and its last update started a pulse that nothing kills any
    // more.
    EXPECT_EQ(Tweens().ActiveCount(), 1);
    world.StepFrames(6);
    EXPECT_NEAR(coinRoot.LocalScale().x, 1.1f, 1e-5);
    world.StepFrames(6);
    EXPECT_NEAR(coinRoot.LocalScale().x, 1.0f, 1e-5);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, TweenOfADestroyedObjectStopsSilently) {
    struct Case {
        const char* name;
        bool destroyComponentOnly;
        bool destroyInUpdate;  // else between frames
    };
    const Case cases[] = {
        {"object destroyed between frames", false, false},
        {"object destroyed in Update, before the tweens step", false, true},
        {"the faded graphic alone destroyed", true, false},
    };
    for (const Case& c : cases) {
        World local;
        GameObject& coin = local.CreateUIObject("coin");
        Graphic& image = coin.AddComponent<Graphic>();
        // Sits on an object of its own, so the hook outlives the coin it destroys.
        FrameHooks& hooks = local.CreateGameObject("hooks").AddComponent<FrameHooks>();
        int updates = 0;
        bool completed = false;
        const Tween fade = DOFade(image, 0.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { completed = true; });
        // A value tween tied to the object: the coin counter of a window that goes away.
        int counted = 0;
        DOInt([&] { return counted; }, [&](int v) { counted = v; }, 100, 1.0f).SetTarget(image).OnComplete([&] {
            completed = true;
        });
        bool destroyed = false;
        const auto destroy = [&] {
            // As an Update hook this runs again in later frames, when the coin is gone and its
            // reference must not be used.
            if (destroyed) return;
            destroyed = true;
            Destroy(c.destroyComponentOnly ? static_cast<Object*>(&image) : &coin);
        };
        local.StepFrames(10);
        if (c.destroyInUpdate)
            hooks.onUpdate = destroy;
        else
            destroy();
        // Reaches frame 80, past the 60 frames of both tweens, so one that survived would have
        // completed by now.
        local.StepFrames(70);
        // Ten in all cases: when destroyed in Update of frame 11, the target is gone before the
        // tweens are stepped in that frame.
        EXPECT_EQ(updates, 10) << c.name;
        EXPECT_FALSE(completed) << c.name;
        EXPECT_FALSE(fade.IsActive()) << c.name;
        EXPECT_EQ(local.GetTweens().ActiveCount(), 0) << c.name;
    }
}

TEST_F(TweenTest, HandleOfAFinishedTweenNeverReachesTheTweenThatReusesItsSlot) {
    Transform& a = world.CreateGameObject("a").GetTransform();
    Transform& b = world.CreateGameObject("b").GetTransform();
    bool staleCompleted = false;
    bool freshCompleted = false;
    const Tween stale = DOScale(a, 2.0f, 0.05f);
    // The tween is over after 3 frames, which frees its slot for the next one.
    world.StepFrames(5);
    ASSERT_FALSE(stale.IsActive());
    const Tween fresh = DOScale(b, 2.0f, 0.5f).OnComplete([&] { freshCompleted = true; });
    // Calls on a handle whose tween has ended must do nothing, yet still chain. If they reached
    // `fresh`, the endless loops, the 5 s delay, the replaced callback or the kill would each keep
    // freshCompleted false.
    stale.SetLoops(-1).SetDelay(5.0f).OnComplete([&] { staleCompleted = true; }).Kill();
    EXPECT_TRUE(fresh.IsActive());
    world.StepFrames(30);
    EXPECT_TRUE(freshCompleted);
    EXPECT_FALSE(staleCompleted);
    // A default-constructed handle refers to no tween and may still be asked.
    EXPECT_FALSE(Tween().IsActive());
}

}  // namespace
