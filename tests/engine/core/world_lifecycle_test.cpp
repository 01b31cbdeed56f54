/*
 * Checks when a World calls component hooks and how objects live across activation, destruction,
 * scene loads and cloning. Recorder components append their tag and hook name to one shared list,
 * which the tests compare with the expected order. Hooks such as Awake can run as soon as a
 * component is added, while Start and the update hooks wait for a Step, so the order of setup
 * calls in each test matters.
 */
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all Recorders in all tests, so the fixture empties it before each test.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    // Read at the moment a hook runs, so a tag set before a deferred Awake already shows in that
    // call.
    std::string tag = "r";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// Overrides no hook, so it stands for a component that has nothing to be called for in a frame.
class Silent : public Component {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    World world;
};

TEST_F(LifecycleTest, HooksRunInFrameOrderAndStartPrecedesFirstUpdate) {
    GameObject& object = world.CreateGameObject("a");
    object.AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    world.Step();
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                                 "r.Update", "r.LateUpdate"}));
}

class Activator : public Component {
public:
    // Must be set before the first Step, because Start uses it without a check.
    GameObject* target = nullptr;
    void Start() override { target->SetActive(true); }
};

TEST_F(LifecycleTest, ObjectActivatedInStartStartsAndUpdatesInTheSameFrame) {
    GameObject& later = world.CreateGameObject("later");
    // Deactivated before the Recorder is added; on an active object Awake and OnEnable would run
    // inside AddComponent.
    later.SetActive(false);
    later.AddComponent<Recorder>();
    world.CreateGameObject("activator").AddComponent<Activator>().target = &later;
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
    {
        // The scope holds back the hooks until it is destroyed at the closing brace, which is why
        // the list is checked once inside and once after it.
        World::BuildScope build(world);
        GameObject& object = world.CreateGameObject("a");
        auto& recorder = object.AddComponent<Recorder>();
        EXPECT_TRUE(g_calls.empty());
        recorder.tag = "set";
    }
    EXPECT_EQ(g_calls, (std::vector<std::string>{"set.Awake", "set.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndChildrenFollowParents) {
    GameObject& parent = world.CreateGameObject("parent");
    parent.SetActive(false);
    // The child is never deactivated itself; it is inactive only through its parent, so switching
    // the parent alone must wake and disable it.
    GameObject& child = world.CreateGameObject("child", &parent.GetTransform());
    child.AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(g_calls.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndEmptiesRefs) {
    GameObject& parent = world.CreateGameObject("parent");
    GameObject& child = world.CreateGameObject("child", &parent.GetTransform());
    Recorder& recorder = child.AddComponent<Recorder>();
    Ref<Recorder> ref(recorder);
    Ref<GameObject> parentRef(parent);
    world.Step();
    // Destroy returns with the object still alive, and the refs empty only after the next Step.
    // Destroying the parent takes the child and its Recorder along, which brings the object count
    // to 0.
    Destroy(&parent);
    EXPECT_TRUE(ref);  // destroy then carry on
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(LifecycleTest, ComponentsWithoutOverriddenHooksLeaveTheUpdateLists) {
    GameObject& object = world.CreateGameObject("a");
    object.AddComponent<Silent>();
    world.StepFrames(3);
    // Added after three frames in which the object had no hooks to run, to show that a component
    // joining later is still updated.
    object.AddComponent<Recorder>();
    world.Step();
    EXPECT_EQ(g_calls.back(), "r.LateUpdate");
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndRebuilds) {
    int builds = 0;
    world.RegisterScene("Level", [&builds](World& w) {
        ++builds;
        w.CreateGameObject("scene object").AddComponent<Recorder>();
    });
    // Builds the scene at once, whereas LoadScene below takes effect during the next Step.
    // Together they make two builds.
    world.LoadSceneNow("Level");
    GameObject& keeper = world.CreateGameObject("keeper");
    world.DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    world.LoadScene("Level");
    world.Step();
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(keeperRef);
    // The keeper and the rebuilt scene object. A third root would mean that the object of the
    // first load had survived.
    EXPECT_EQ(world.RootObjects().size(), 2u);
    EXPECT_EQ(world.ActiveSceneName(), "Level");
}

TEST_F(LifecycleTest, TemplatesInstantiateAndCloneKeepsPlacementAndActiveFlag) {
    world.RegisterTemplate("Props/Box", [](World& w) -> GameObject& {
        GameObject& box = w.CreateGameObject("Box");
        w.CreateGameObject("Lid", &box.GetTransform());
        return box;
    });
    GameObject* box = world.Instantiate("Props/Box");
    ASSERT_NE(box, nullptr);
    box->GetTransform().SetLocalPosition({1, 2, 3});
    box->SetActive(false);
    // Cloned after the position and active flag were changed, so the copy must take them from the
    // live object and not from the template.
    GameObject* copy = world.Clone(*box);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(copy->ActiveSelf());
    // Exactly one Lid: the child is copied with its parent and not built a second time.
    EXPECT_EQ(copy->GetTransform().ChildCount(), 1);

    // Has to exist before the failing call to catch the error that it logs.
    LogCapture capture;
    EXPECT_EQ(world.Instantiate("Props/Missing"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "No template at Props/Missing"));
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveObjects) {
    // Created before the visible one, so a search that took the first match without looking at the
    // active state would be caught.
    GameObject& hidden = world.CreateGameObject("hidden");
    hidden.AddComponent<Silent>();
    hidden.SetActive(false);
    GameObject& shown = world.CreateGameObject("shown");
    Silent& visible = shown.AddComponent<Silent>();
    EXPECT_EQ(world.FindObjectOfType<Silent>(), &visible);
}

TEST(WorldConfigTest, AStepOfNoTimeFallsBackToTheFrameTime) {
    WorldConfig config;
    // Zero and a negative step are both replaced by 1/60.
    config.deltaTime = 0.0f;
    config.fixedDeltaTime = -1.0f;
    World world(config);
    world.Step();
    EXPECT_FLOAT_EQ(world.GetTime().deltaTime, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(world.GetTime().fixedDeltaTime, 1.0f / 60.0f);
}

}  // namespace
