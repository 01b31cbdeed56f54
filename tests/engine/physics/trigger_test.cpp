/*
 * Checks when trigger entries are reported, to whom and in which order, including handlers that
 * change the world while entries are being delivered. The fixture builds balls and gates whose
 * listeners write to one shared log, so an expected log states receivers and order together.
 * Contacts are updated by world.Step(): a pair is reported when it begins to touch, stays silent
 * while it lasts, and is reported again after a break. Parameterised cases cover ways for a
 * collider to leave the physics, both between steps and from within a handler.
 */
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes "receiver<other" for every trigger entry it is told of, then runs its action.
class Listener : public Component {
public:
    // May stay null, in which case the listener runs its action without logging.
    Log* log = nullptr;
    std::function<void(Collider&)> action;
    void OnTriggerEnter(Collider& other) override {
        // Logged before the action runs, so the entry is on record even if the action destroys
        // this object.
        if (log) log->push_back(GetGameObject().Name() + "<" + other.GetGameObject().Name());
        if (action) action(other);
    }
};

class TriggerTest : public ::testing::Test {
protected:
    // Makes a solid ball of the default radius 0.5 unless told otherwise, whereas Gate makes a
    // trigger by default, so a plain ball and a plain gate form a reporting pair.
    GameObject& Ball(const std::string& name, const glm::vec3& position, bool trigger = false) {
        GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<SphereCollider>().SetIsTrigger(trigger);
        object.AddComponent<Listener>().log = &log;
        return object;
    }
    GameObject& Gate(const std::string& name, const glm::vec3& position, bool trigger = true) {
        GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        // Reaches 1 to each side of the position, so a ball touches the gate up to 1.5 from its
        // centre along an axis.
        box.SetSize(glm::vec3(2.0f));
        box.SetIsTrigger(trigger);
        object.AddComponent<Listener>().log = &log;
        return object;
    }

    World world;
    Physics& physics = world.GetPhysics();
    Log log;
};

TEST_F(TriggerTest, AMovingColliderEntersOncePerEntryAndAgainAfterLeaving) {
    Gate("gate", {0, 0, 0});
    GameObject& ball = Ball("ball", {-5, 0, 0});
    const Log entry{"gate<ball", "ball<gate"};
    // Through the gate and back: overlapping while |x| <= 1.5.
    for (int frame = 1; frame <= 80; ++frame) {
        // Goes from -4.75 in frame 1 to 5 in frame 40, then back to -5 in frame 80. Steps of 0.25
        // are exact in floating point, so the ball stands at exactly 1.5 when it first touches.
        const float x = frame <= 40 ? -5.0f + 0.25f * frame : 5.0f - 0.25f * (frame - 40);
        ball.GetTransform().SetPosition({x, 0, 0});
        world.Step();
        // The ball reaches x = -1.5 in frame 14 and, on the way back, x = 1.5 in frame 54. Each
        // contact adds two lines, one per side.
        const size_t expected = frame < 14 ? 0 : frame < 54 ? 2 : 4;
        ASSERT_EQ(log.size(), expected) << "frame " << frame;
    }
    EXPECT_EQ(log, (Log{"gate<ball", "ball<gate", "gate<ball", "ball<gate"}));
}

TEST_F(TriggerTest, EveryActiveEnabledComponentOfBothObjectsIsTold) {
    GameObject& gate = Gate("gate", {0, 0, 0});
    gate.AddComponent<Listener>().log = &log;
    auto& off = gate.AddComponent<Listener>();
    off.log = &log;
    // Disabled before the step, so of the gate's three listeners two write to the log.
    off.SetEnabled(false);
    Ball("ball", {0, 0, 0});
    world.Step();
    // Both of the gate's enabled listeners are told before the ball's.
    EXPECT_EQ(log, (Log{"gate<ball", "gate<ball", "ball<gate"}));
}

TEST_F(TriggerTest, ACharacterTaggedPlayerTakesAPickup) {
    GameObject& pickup = Ball("pickup", {0, 1, 3}, true);
    int taken = 0;
    pickup.GetComponent<Listener>()->action = [&](Collider& other) {
        // Decides by the tag of the other collider's object, so the untagged stranger leaves the
        // pickup in place.
        if (!other.CompareTag("Player")) return;
        ++taken;
        // Destroys the receiver from within its own handler. The hero is still told of this
        // contact afterwards, as the last line of the log shows.
        Destroy(&pickup);
    };
    // Lets the test ask later whether the object still exists, which a plain reference could not
    // tell.
    Ref<GameObject> pickupRef(pickup);
    // Another object crosses the pickup first and leaves it in place.
    GameObject& stranger = Ball("stranger", {-3, 1, 3});
    GameObject& hero = world.CreateGameObject("hero");
    hero.SetTag("Player");
    hero.GetTransform().SetPosition({0, 0, -4});
    auto& controller = hero.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    hero.AddComponent<Listener>().log = &log;

    for (int frame = 0; frame < 90; ++frame) {
        // Fifty moves of 0.1 take the stranger from x = -3 to 2, past the pickup and out again
        // before the hero arrives.
        if (frame < 50) stranger.GetTransform().Translate({0.1f, 0, 0});
        // From z = -4 the hero needs about 60 moves to reach z = 2, where the two radii of 0.5
        // meet the pickup at z = 3.
        controller.Move({0, 0, 0.1f});
        world.Step();
        if (frame == 50) {
            // By now the stranger has come and gone, and the hero is still short of the pickup.
            EXPECT_TRUE(pickupRef);
        }
    }
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(pickupRef);
    EXPECT_EQ(log, (Log{"pickup<stranger", "stranger<pickup", "pickup<hero", "hero<pickup"}));
}

TEST_F(TriggerTest, OnlyPairsWithATriggerOnTwoObjectsEnter) {
    GameObject& wall = Gate("wall", {0, 0, 0}, false);
    Gate("crate", {0.5f, 0, 0}, false);  // two solids: silent
    GameObject& both = Gate("both", {10, 0, 0}, false);
    both.AddComponent<SphereCollider>().SetIsTrigger(true);  // its own colliders never pair
    Gate("zoneA", {20, 0, 0});
    Gate("zoneB", {21, 0, 0});  // two triggers: one entry
    world.Step();
    // The second step must add nothing, since the zones were already touching.
    world.Step();
    EXPECT_EQ(log, (Log{"zoneA<zoneB", "zoneB<zoneA"}));
    // One contact stands behind the two log lines: the count is per pair, the log per receiver.
    EXPECT_EQ(physics.ContactCount(), 1);

    // A solid turned trigger where it stands enters what it touches; turned back, it leaves.
    Collider& wallCollider = *wall.GetComponent<Collider>();
    wallCollider.SetIsTrigger(true);
    world.Step();
    EXPECT_EQ(log.size(), 4u);
    // The wall was created before the crate and is told first.
    EXPECT_EQ(log[2], "wall<crate");
    wallCollider.SetIsTrigger(false);
    world.Step();
    // The wall's contact is gone and only the two zones remain. Turning solid writes nothing to
    // the log.
    EXPECT_EQ(physics.ContactCount(), 1);
    wallCollider.SetIsTrigger(true);
    world.Step();
    // The pair was dropped while both were solid, so the same touch counts as a new entry.
    EXPECT_EQ(log.size(), 6u);
}

// Needed because LeaveCase names LeaveTest in its function type, while LeaveTest in turn has
// LeaveCase as its parameter.
class LeaveTest;

struct LeaveCase {
    const char* name;
    // Takes the ball out of the physics for a step and returns what stands in its place.
    std::function<GameObject&(LeaveTest&, GameObject& ball)> leaveAndReturn;
};

// Uses WithParamInterface because TriggerTest already derives from ::testing::Test, and
// TestWithParam would bring in that base a second time.
class LeaveTest : public TriggerTest, public ::testing::WithParamInterface<LeaveCase> {
public:
    // The case lambdas live outside the class and cannot reach the protected world and Ball, so
    // these two public methods pass the calls on.
    void StepWorld() { world.Step(); }
    GameObject& MakeBall(const std::string& name, const glm::vec3& position) { return Ball(name, position); }
};

TEST_P(LeaveTest, LeavingThePhysicsDropsTheContactSilently) {
    Gate("gate", {0, 0, 0});
    GameObject& ball = Ball("ball", {0, 0, 0});
    world.Step();
    ASSERT_EQ(log.size(), 2u);
    // The case runs one step while the ball is out. From here on the test uses the returned
    // object, since the original ball may have been destroyed.
    GameObject& back = GetParam().leaveAndReturn(*this, ball);
    // Neither leaving nor coming back writes an entry by itself; the next step does.
    ASSERT_EQ(log.size(), 2u);
    world.Step();
    // The name comes from the returned object because the replacement is called newcomer.
    EXPECT_EQ(log, (Log{"gate<ball", "ball<gate", "gate<" + back.Name(), back.Name() + "<gate"}));
    world.Step();
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(physics.ContactCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveTest,
    ::testing::Values(LeaveCase{"DisabledCollider",
                                [](LeaveTest& test, GameObject& ball) -> GameObject& {
                                    // Takes out the collider alone; the object and its listener
                                    // stay active.
                                    ball.GetComponent<Collider>()->SetEnabled(false);
                                    test.StepWorld();
                                    ball.GetComponent<Collider>()->SetEnabled(true);
                                    return ball;
                                }},
                      LeaveCase{"ReturnedToPoolAndTakenAgain",
                                [](LeaveTest& test, GameObject& ball) -> GameObject& {
                                    ball.SetActive(false);
                                    test.StepWorld();
                                    ball.SetActive(true);
                                    return ball;
                                }},
                      LeaveCase{"DestroyedAndReplacedInPlace",
                                [](LeaveTest& test, GameObject& ball) -> GameObject& {
                                    Destroy(&ball);
                                    test.StepWorld();
                                    // Built at the same spot after the old ball's step, so it must
                                    // count as a new contact and not inherit the old one.
                                    return test.MakeBall("newcomer", {0, 0, 0});
                                }}),
    [](const auto& param) { return std::string(param.param.name); });

struct HandlerCase {
    const char* name;
    std::function<void(GameObject& victim)> act;
};

class HandlerTest : public TriggerTest, public ::testing::WithParamInterface<HandlerCase> {};

// The hero touches both triggers, 0.6 away on either side, while the triggers are 1.2 apart and do
// not touch each other. Both pairs belong to the same step, and the first one's handler removes
// the second ball before its pair is delivered.
TEST_P(HandlerTest, APairWhoseColliderAnEarlierHandlerRemovedIsSkipped) {
    Ball("hero", {0, 0, 0});
    GameObject& first = Ball("first", {0.6f, 0, 0}, true);
    GameObject& second = Ball("second", {-0.6f, 0, 0}, true);
    first.GetComponent<Listener>()->action = [&](Collider&) { GetParam().act(second); };
    world.Step();
    // Neither side of the skipped pair is told, so the hero does not hear of a collider that has
    // left.
    EXPECT_EQ(log, (Log{"hero<first", "first<hero"}));
    world.Step();
    // The removed ball must not turn up late in the following step either.
    EXPECT_EQ(log.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandlerTest,
    ::testing::Values(HandlerCase{"Destroyed", [](GameObject& victim) { Destroy(&victim); }},
                      HandlerCase{"Deactivated", [](GameObject& victim) { victim.SetActive(false); }},
                      HandlerCase{"ColliderDisabled",
                                  [](GameObject& victim) { victim.GetComponent<Collider>()->SetEnabled(false); }},
                      HandlerCase{"ParentDestroyed",
                                  [](GameObject& victim) {
                                      // The lambda has no access to the fixture, so it reaches the
                                      // running world through World::Current().
                                      GameObject& parent = World::Current().CreateGameObject("parent");
                                      victim.GetTransform().SetParent(&parent.GetTransform());
                                      // The victim is not destroyed directly here; it goes because
                                      // it is a child of the destroyed parent.
                                      Destroy(&parent);
                                  }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TriggerTest, HandlersMayMoveThingsAndTheStepsAfterSeeIt) {
    GameObject& hero = Ball("hero", {0, 0, 0});
    // Moving the hero, unlike removing it, does not cancel the pair still waiting to be delivered.
    Ball("first", {0.6f, 0, 0}, true).GetComponent<Listener>()->action = [&](Collider&) {
        hero.GetTransform().SetPosition({100, 0, 0});
    };
    Ball("second", {-0.6f, 0, 0}, true);
    world.Step();
    // Both pairs were found before the move.
    EXPECT_EQ(log, (Log{"hero<first", "first<hero", "hero<second", "second<hero"}));
    // The hero's shape now follows to x = 100, so both contacts end without a log line.
    world.Step();
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(physics.ContactCount(), 0);
    // Back again: two new entries (and the first one's handler sends the hero off again).
    hero.GetTransform().SetPosition({0, 0, 0});
    world.Step();
    // The 4 earlier lines plus two pairs with two receivers each make 8.
    EXPECT_EQ(log.size(), 8u);
}

}  // namespace
