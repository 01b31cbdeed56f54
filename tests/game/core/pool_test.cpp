/*
 * The pool manager is tested here through the whole life of a pooled object: made from a template,
 * handed out, parked again under its pool's root, and lost when something else destroys it. A pool
 * is known by the same path string as its template, so a request for an unknown name can create
 * the pool and its first object. Two records matter throughout: the list of a pool's objects,
 * which decides what is handed out, and the registration of an object, which decides where it is
 * parked. The fixture's world must exist before the manager is first asked for.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/pool_manager.h"
#include "game/core/singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::GameObject;
using engine::LogLevel;
using Kavo::Singleton;
using Kavo::Pool::PoolManager;

namespace {

const std::string kCube = "Gate/Cube";
const std::string kUnit = "MapPattern/Unit";

// Global because the components that write to it are made inside template functions. SetUp empties
// it, so names from one test don't reach the next.
std::vector<std::string> g_disabled;

// Notes the object's name whenever it is parked.
class ParkNotice : public engine::Component {
public:
    void OnDisable() override { g_disabled.push_back(GetGameObject().Name()); }
};

// Builds the text expected when an object is requested from a pool that doesn't exist yet.
std::string MissingWarning(const std::string& name) {
    return "[PoolManager] - Pool \"" + name + "\" doesn't exist. Register a new \"" + name + "\" pool with initial size 1.";
}

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_disabled.clear();
        // The path is captured by value because the template runs long after this loop and its
        // temporary list of strings are gone.
        for (const std::string& path : {kCube, kUnit})
            world.RegisterTemplate(path, [path](engine::World& w) -> GameObject& {
                GameObject& object = w.CreateGameObject(path + " copy");
                object.AddComponent<ParkNotice>();
                return object;
            });
    }
    PoolManager& Pools() { return Singleton<PoolManager>::Instance(); }
    // Loads a game scene holding one object, "track", and returns it.
    GameObject& LoadTrack() {
        world.RegisterScene("MainGame", [](engine::World& w) { w.CreateGameObject("track"); });
        world.LoadSceneNow("MainGame");
        // The scene's object is found by name among the roots, since the manager's own surviving
        // object can be a root too.
        for (GameObject* root : world.RootObjects())
            if (root->Name() == "track") return *root;
        throw std::logic_error("no track");
    }
    // Returns null when the pool has no root, so a test that compares a parent with it should be
    // sure that the pool exists.
    engine::Transform* PoolRoot(const std::string& name) {
        for (engine::Transform* child : Pools().Root().Children())
            if (child->GetGameObject().Name() == "[Pool] " + name) return child;
        return nullptr;
    }
    // Parked means three things together: inactive, a direct child of its pool's root, and back at
    // local position zero.
    void ExpectParked(const GameObject& object, const std::string& pool) {
        EXPECT_FALSE(object.ActiveSelf());
        EXPECT_EQ(object.GetTransform().Parent(), PoolRoot(pool));
        EXPECT_EQ(object.GetTransform().LocalPosition(), glm::vec3(0.0f));
    }

    // Built before the log capture, so the capture holds only what is logged once the world is up.
    engine::World world;
    engine::LogCapture log;
};

TEST_F(PoolTest, ManagerHangsItsRootUnderItsOwnSurvivingObject) {
    PoolManager& pools = Pools();
    EXPECT_EQ(pools.GetGameObject().Name(), "[Singleton] - PoolManager");
    EXPECT_EQ(pools.Root().GetGameObject().Name(), "[PoolManager]");
    EXPECT_EQ(pools.Root().Parent(), &pools.GetTransform());
    // The pool root has to outlast scene loads, because parked objects survive only by hanging
    // below it.
    EXPECT_TRUE(world.IsPersistent(pools.Root().GetGameObject()));
}

TEST_F(PoolTest, FirstGetObjectWarnsCreatesThePoolAndHandsOutItsParkedObject) {
    GameObject* object = Pools().GetObject(kCube);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, MissingWarning(kCube)), 1);
    EXPECT_TRUE(Pools().HasPool(kCube));
    // The new pool holds one object and that same object is handed out, so the first request
    // doesn't make a second one.
    ASSERT_EQ(Pools().GetAllObjs(kCube).size(), 1u);
    EXPECT_EQ(Pools().GetAllObjs(kCube)[0].Get(), object);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Parent(), PoolRoot(kCube));
    EXPECT_EQ(PoolRoot(kCube)->Parent(), &Pools().Root());
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(0.0f));
    // The missing pool gives the only warning; filling it and handing out the object add none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(PoolTest, ReuseTakesTheFirstFreeObjectInListOrder) {
    GameObject* first = Pools().GetObject(kCube);
    GameObject* second = Pools().GetObject(kCube);
    GameObject* third = Pools().GetObject(kCube);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(Pools().GetAllObjs(kCube).size(), 3u);

    // Moved away from zero so that the reset on recovery can be seen.
    second->GetTransform().SetLocalPosition({3, 4, 5});
    Pools().RecoverObject(*second);
    ExpectParked(*second, kCube);
    // With the first and third still in use, the second is the only free entry, so it is reused
    // and the list stays at three.
    EXPECT_EQ(Pools().GetObject(kCube), second);
    EXPECT_EQ(Pools().GetAllObjs(kCube).size(), 3u);
}

TEST_F(PoolTest, AddedObjectIsInUseUntilReturnedAndSetObjectOnlyParks) {
    GameObject& added = world.CreateGameObject("added");
    Pools().AddObj(kCube, added);  // the pool's own first object is made and parked too
    EXPECT_TRUE(added.ActiveSelf());
    EXPECT_EQ(added.GetTransform().Parent(), nullptr);

    // The pool's own parked object goes out first. The added one counts as in use, so the next
    // request makes a clone, and only after its recovery can the added object be handed out.
    GameObject* own = Pools().GetObject(kCube);
    EXPECT_NE(own, &added);
    GameObject* clone = Pools().GetObject(kCube);
    EXPECT_NE(clone, &added);
    Pools().RecoverObject(added);
    ExpectParked(added, kCube);
    EXPECT_EQ(Pools().GetObject(kCube), &added);

    GameObject& parkedOnly = world.CreateGameObject("parked only");
    Pools().SetObject(kCube, parkedOnly);
    ExpectParked(parkedOnly, kCube);
    // SetObject parks an object without listing it, so even repeated requests that empty the pool
    // never return it. Recovering it is then refused with an error, as it was never registered.
    for (int i = 0; i < 3; ++i) EXPECT_NE(Pools().GetObject(kCube), &parkedOnly);
    log.Clear();
    Pools().RecoverObject(parkedOnly);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "this recovery obj = parked only (GameObject) doesn't register"));
}

TEST_F(PoolTest, RecoverAllPoolsParksEveryListedObjectPoolByPoolInCreationOrder) {
    GameObject* unit = Pools().GetObject(kUnit);
    GameObject* cubeA = Pools().GetObject(kCube);
    GameObject* cubeB = Pools().GetObject(kCube);
    // Its disabling is recorded here, which is why the record is cleared before the sweep below.
    Pools().RecoverObject(*cubeA);  // already free before the sweep
    unit->GetTransform().SetLocalPosition({1, 2, 3});
    GameObject& elsewhere = world.CreateGameObject("scene holder");
    // The sweep has to bring an object back from a foreign parent as well as from its own pool
    // root.
    cubeB->GetTransform().SetParent(&elsewhere.GetTransform());
    cubeB->GetTransform().SetLocalPosition({7, 0, 0});

    g_disabled.clear();
    Pools().RecoverAllPools();
    for (const GameObject* object : {cubeA, cubeB}) ExpectParked(*object, kCube);
    // The unit's pool was created first, so it is swept first. The first cube is already inactive
    // and gives no second notice, which leaves one name per pool.
    ExpectParked(*unit, kUnit);
    // Only the objects that were in use get disabled, the unit's pool first.
    EXPECT_EQ(g_disabled, (std::vector<std::string>{kUnit + " copy", kCube + " copy"}));
}

TEST_F(PoolTest, SecondRegistrationRedirectsRecoveryButKeepsTheFirstListing) {
    GameObject* cube = Pools().GetObject(kCube);
    // A size of 0 makes a pool with its root but no objects, so the unit list can be checked for
    // emptiness at the end.
    Pools().InitPool(kUnit, 0);
    // The later registration decides where recovery parks the cube, but it moves no list entry:
    // the cube now sits under the unit's root while the cube pool still lists it.
    Pools().RegisterObj(kUnit, *cube);
    Pools().RecoverObject(*cube);
    ExpectParked(*cube, kUnit);
    EXPECT_EQ(Pools().GetAllObjs(kCube).size(), 1u);
    EXPECT_EQ(Pools().GetAllObjs(kCube)[0].Get(), cube);
    EXPECT_TRUE(Pools().GetAllObjs(kUnit).empty());
}

TEST_F(PoolTest, InitPoolMakesItsObjectsOnceAndWarnsWhenThePoolExists) {
    Pools().InitPool(kCube, 3);
    ASSERT_EQ(Pools().GetAllObjs(kCube).size(), 3u);
    for (const auto& object : Pools().GetAllObjs(kCube)) ExpectParked(*object, kCube);
    Pools().InitPool(kCube, 5);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "[PoolManager] - Pool \"" + kCube + "\" already exists. Don't need to register it again."),
              1);
    // The second call with size 5 neither adds to the three objects nor replaces them.
    EXPECT_EQ(Pools().GetAllObjs(kCube).size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(PoolTest, PooledObjectsSurviveSceneReloadsWhenRecoveredFirst) {
    GameObject* cube = Pools().GetObject(kCube);
    cube->GetTransform().SetParent(&LoadTrack().GetTransform());

    // Takes the cube out from under the track before the reload destroys that scene. Without this
    // step the cube would be lost with its parent.
    Pools().RecoverAllPools();
    world.LoadSceneNow("MainGame");
    EXPECT_EQ(Pools().GetObject(kCube), cube);
}

TEST_F(PoolTest, ObjectsDestroyedElsewhereAreSkippedAndDropped) {
    GameObject& track = LoadTrack();
    GameObject* kept = Pools().GetObject(kCube);
    GameObject* lost = Pools().GetObject(kCube);
    lost->GetTransform().SetParent(&track.GetTransform());
    Pools().RecoverObject(*kept);

    world.LoadSceneNow("MainGame");  // destroys the scene, and with it the object left there
    // The entry of the destroyed object is already gone from the list, and the sweep that follows
    // must cope with that.
    EXPECT_EQ(Pools().GetAllObjs(kCube).size(), 1u);
    Pools().RecoverAllPools();
    EXPECT_EQ(Pools().GetObject(kCube), kept);
    // The kept object is in use again and the lost one is gone, so a new one is made and the list
    // grows from one to two.
    GameObject* fresh = Pools().GetObject(kCube);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, kept);
    EXPECT_EQ(Pools().GetAllObjs(kCube).size(), 2u);
}

TEST_F(PoolTest, ObjectBeingDestroyedThisFrameIsNotHandedOut) {
    GameObject* doomed = Pools().GetObject(kCube);
    Pools().RecoverObject(*doomed);
    // Destruction takes effect only at the next step, so the object is still there, inactive and
    // parked, when the next request comes. It must be passed over all the same.
    world.Destroy(*doomed);
    GameObject* handed = Pools().GetObject(kCube);
    EXPECT_NE(handed, doomed);
    world.Step();
    // After the step only the newly handed out object is left in the list.
    EXPECT_EQ(Pools().GetAllObjs(kCube).size(), 1u);
}

TEST_F(PoolTest, PathWithoutATemplateMakesNoObjectAndSaysSo) {
    const std::string missing = "Nowhere/Nothing";
    EXPECT_EQ(Pools().GetObject(missing), nullptr);
    // The pool itself is created even though nothing could be cloned, so callers must check the
    // returned pointer and not rely on HasPool.
    EXPECT_TRUE(Pools().HasPool(missing));
    EXPECT_TRUE(Pools().GetAllObjs(missing).empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "[Pool] - no this template path = Nowhere/Nothing can clone"), 1);
    Pools().RecoverAllPools();

    // Once a template is registered under the path, the pool starts making objects.
    world.RegisterTemplate(missing, [](engine::World& w) -> GameObject& { return w.CreateGameObject("late"); });
    GameObject* late = Pools().GetObject(missing);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->Name(), "late");
}

TEST_F(PoolTest, RecoveringAnUnregisteredObjectChangesNothing) {
    GameObject& stray = world.CreateGameObject("stray");
    stray.GetTransform().SetLocalPosition({1, 1, 1});
    Pools().RecoverObject(stray);
    EXPECT_EQ(log.Count(LogLevel::Error, "this recovery obj = stray (GameObject) doesn't register"), 1);
    // The stray keeps its active flag, parent and position: the failed lookup ends the call before
    // anything is parked.
    EXPECT_TRUE(stray.ActiveSelf());
    EXPECT_EQ(stray.GetTransform().Parent(), nullptr);
    EXPECT_EQ(stray.GetTransform().LocalPosition(), glm::vec3(1.0f));
}

}  // namespace
