/*
 * These tests follow a service component that is created on first use, lives on its own surviving
 * object and belongs to the current world. Has only asks, while Instance creates the service when
 * there is none, so the order of the two calls matters in every test. The service ends when it is
 * removed, when its object is destroyed or when its world goes away, and the next use starts again
 * with a fresh one.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/singleton.h"

#include <gtest/gtest.h>

#include <string>

using engine::LogLevel;
using Kavo::Singleton;

namespace {

class CounterService : public engine::Component {
public:
    int count = 0;
    // Set from within Awake, and starts as false so that a true value proves both that Awake ran
    // and that Has answered no at that moment.
    bool sawItselfAbsent = false;
    // The service's own creation may ask about its type without deadlocking.
    void Awake() override { sawItselfAbsent = !Singleton<CounterService>::Has(); }
};

// The object's name and the log line both contain the type's name, so renaming the component means
// changing these strings as well.
const std::string kObjectName = "[Singleton] - CounterService";
const std::string kSetUpLine = "[Singleton] - \"CounterService\" has set up.";

// Looks at root objects only, which is where the service's object is placed. Each comparison adds
// 0 or 1 to the count.
int ObjectsNamed(const engine::World& world, const std::string& name) {
    int count = 0;
    for (engine::GameObject* root : world.RootObjects()) count += root->Name() == name;
    return count;
}

class SingletonTest : public ::testing::Test {
protected:
    engine::World world;
    engine::LogCapture log;
};

TEST_F(SingletonTest, FirstUseCreatesOneSurvivingObjectAndLogsOnce) {
    EXPECT_FALSE(Singleton<CounterService>::Has());
    CounterService& first = Singleton<CounterService>::Instance();
    first.count = 5;
    CounterService& again = Singleton<CounterService>::Instance();

    EXPECT_EQ(&first, &again);
    EXPECT_TRUE(Singleton<CounterService>::Has());
    // During its own Awake the service isn't registered yet, so code running there must not expect
    // Has to find it.
    EXPECT_TRUE(first.sawItselfAbsent);
    EXPECT_EQ(ObjectsNamed(world, kObjectName), 1);
    EXPECT_EQ(first.GetGameObject().Name(), kObjectName);
    EXPECT_TRUE(world.IsPersistent(first.GetGameObject()));
    EXPECT_EQ(log.Count(LogLevel::Info, kSetUpLine), 1);
    // The set-up line is the only entry, so the second Instance call logged nothing.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(SingletonTest, ServiceSurvivesSceneLoads) {
    world.RegisterScene("Level", [](engine::World&) {});
    Singleton<CounterService>::Instance().count = 3;
    world.LoadSceneNow("Level");
    world.LoadSceneNow("Level");
    // The count set before two scene loads is still there, and the single log line shows that the
    // service was not quietly created again.
    EXPECT_EQ(Singleton<CounterService>::Instance().count, 3);
    EXPECT_EQ(log.Count(LogLevel::Info, kSetUpLine), 1);
}

TEST_F(SingletonTest, PlacedComponentIsNeverAdopted) {
    CounterService& placed = world.CreateGameObject("placed").AddComponent<CounterService>();
    // A component of the same type placed by hand doesn't count as the service, so Instance makes
    // a separate one beside it.
    EXPECT_FALSE(Singleton<CounterService>::Has());
    EXPECT_NE(&Singleton<CounterService>::Instance(), &placed);
}

TEST_F(SingletonTest, DestroyedOrRemovedServiceIsCreatedAnew) {
    // Both ways of ending the service must lead to the same result, so each goes through the same
    // checks.
    for (const bool viaRemove : {false, true}) {
        SCOPED_TRACE(viaRemove ? "Remove" : "destroying the object");
        CounterService& old = Singleton<CounterService>::Instance();
        old.count = 9;
        // Drops the set-up line of the old service, so that the count of 1 below belongs to the
        // new one.
        log.Clear();
        if (viaRemove)
            Singleton<CounterService>::Remove();
        else
            world.Destroy(old.GetGameObject());
        EXPECT_FALSE(Singleton<CounterService>::Has());  // already in the frame of the destroy
        world.Step();
        EXPECT_FALSE(Singleton<CounterService>::Has());
        // The step has carried out the destruction, so the old object must be gone before a new
        // one with the same name is made.
        EXPECT_EQ(ObjectsNamed(world, kObjectName), 0);

        CounterService& fresh = Singleton<CounterService>::Instance();
        // The 9 stored in the old service is gone, which shows that a new component was built.
        EXPECT_EQ(fresh.count, 0);
        EXPECT_EQ(ObjectsNamed(world, kObjectName), 1);
        EXPECT_EQ(log.Count(LogLevel::Info, kSetUpLine), 1);
    }
}

TEST_F(SingletonTest, RemoveWithoutAServiceDoesNothing) {
    Singleton<CounterService>::Remove();
    world.Step();
    EXPECT_FALSE(Singleton<CounterService>::Has());
    // Has and Remove must not create the service as a side effect, as that would leave the set-up
    // line in the log.
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SingletonWorldTest, EachWorldStartsWithoutTheService) {
    {
        // The inner scope ends the first world before the second is built, so nothing of its
        // service may be carried over.
        engine::World first;
        Singleton<CounterService>::Instance().count = 1;
    }
    engine::World second;
    EXPECT_FALSE(Singleton<CounterService>::Has());
    EXPECT_EQ(Singleton<CounterService>::Instance().count, 0);
}

}  // namespace
