/*
 * Walks pooled objects through count-changing gates in a live world and checks how many are in use
 * afterwards. By default a gate copies from the same pool template the walkers come from, so one
 * list of active objects counts walkers and copies alike. Walkers start at a smaller z than the
 * gate and move towards positive z, one stride and one world step to a frame; the gate acts during
 * those steps. The mark read back from an object tells whether a gate has already used it.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/rich_text.h"
#include "game/core/pool_manager.h"
#include "game/core/singleton.h"
#include "game/level/change_count_area.h"
#include "game/level/change_count_obj.h"
#include "game/scenes/gate_templates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;
using Kavo::Singleton;
using Kavo::Pool::PoolManager;

namespace {

// Matched against captured errors, so that an unrelated error does not satisfy a row expecting
// this one.
const std::string kNoCloneName = "no clone obj name can clone";
// Per frame while marching: slower than a gate is deep, so no entry is skipped.
constexpr float kStride = 0.25f;

class CountGateTest : public ::testing::Test {
protected:
    // The body runs after log and m_world are constructed, so StartWorld can use both. Errors are
    // read from the capture, and the console stays off until the destructor turns it back on.
    CountGateTest() {
        engine::Log::SetConsoleEnabled(false);
        StartWorld();
    }
    ~CountGateTest() override { engine::Log::SetConsoleEnabled(true); }

    // A fresh world with the gate templates, for each case of a table.
    void StartWorld() {
        // Destroys the old world before the next is constructed. Assigning the new one directly
        // would build it while the old was still alive.
        m_world.reset();
        m_world = std::make_unique<engine::World>();
        RegisterGateTemplates(*m_world);
        // Comes last, so that messages from tearing down and setting up do not count towards the
        // case.
        log.Clear();
    }
    engine::World& CurrentWorld() { return *m_world; }

    static PoolManager& Pools() { return Singleton<PoolManager>::Instance(); }

    // A gate across the track at z.
    ChangeCountArea& Gate(ChangeCountAction action, int value, const std::string& cloneObjName = kCountObjTemplate,
                          float z = 0.0f) {
        GameObject& gate = BuildChangeCountArea(CurrentWorld(), action, value, cloneObjName);
        // With the default z of 0 the gate stands at the origin, which is why walkers are placed
        // at negative z.
        gate.GetTransform().SetPosition({0.0f, 0.0f, z});
        return *gate.GetComponent<ChangeCountArea>();
    }
    // A countable object from the gates' pool, standing at the point.
    static GameObject& Countable(const glm::vec3& at) {
        // Taken from the template that InUse lists, so a walker is part of the count from the
        // start.
        GameObject* object = Pools().GetObject(kCountObjTemplate);
        object->GetTransform().SetPosition(at);
        return *object;
    }
    // A collider on the countable layer that carries no ChangeCountObj.
    GameObject& Bystander(const glm::vec3& at) {
        GameObject& object = CurrentWorld().CreateGameObject("Bystander");
        // Shares the layer and tag of a countable object, so only the missing component sets it
        // apart. It is created outside the pool, so InUse does not list it.
        object.SetLayer(kCountObjLayer);
        object.SetTag(kCountObjTag);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
        return object;
    }
    // The countable objects in use, in the pool's order.
    static std::vector<GameObject*> InUse() {
        std::vector<GameObject*> found;
        // The pool's list also holds parked objects, which are inactive; counting without this
        // test would include them.
        for (const Ref<GameObject>& listed : Pools().GetAllObjs(kCountObjTemplate))
            if (listed->ActiveSelf()) found.push_back(listed.Get());
        return found;
    }
    // Needs an object that carries ChangeCountObj: the component is dereferenced unchecked, so a
    // Bystander must not be passed.
    static bool Marked(const GameObject& object) {
        return object.GetComponent<ChangeCountObj>()->HasTriggerMultipleArea;
    }
    // True for an empty list, so a caller that expects survivors has to check the size as well.
    static bool AllMarked(const std::vector<GameObject*>& objects) {
        for (const GameObject* object : objects)
            if (!Marked(*object)) return false;
        return true;
    }
    // Moves the objects forward together, a stride per frame; those parked meanwhile stay.
    void March(const std::vector<GameObject*>& objects, float distance) {
        // A fixed copy of the walkers: copies made by a gate during the march are not in it and
        // are not moved.
        std::vector<Ref<GameObject>> marching(objects.begin(), objects.end());
        // A distance of 4 takes 16 frames. The stride of 0.25 is exact in binary, so the sum
        // gathers no rounding error and adds no extra frame.
        for (float walked = 0.0f; walked < distance; walked += kStride) {
            for (const Ref<GameObject>& object : marching)
                if (object && object->ActiveSelf()) object->GetTransform().Translate({0.0f, 0.0f, kStride}, true);
            // Runs after the whole group has moved, so walkers abreast reach a gate in the same
            // step.
            CurrentWorld().Step();
        }
    }
    // Marches until the number of objects in use changes; returns the new number.
    size_t MarchUntilInUseChanges(const std::vector<GameObject*>& objects, float maxDistance) {
        const size_t before = InUse().size();
        std::vector<Ref<GameObject>> marching(objects.begin(), objects.end());
        // The count is read again before each stride, so the march stops right after the frame
        // that changed it. If nothing changes within maxDistance, the old number is returned.
        for (float walked = 0.0f; walked < maxDistance && InUse().size() == before; walked += kStride) {
            for (const Ref<GameObject>& object : marching)
                if (object && object->ActiveSelf()) object->GetTransform().Translate({0.0f, 0.0f, kStride}, true);
            CurrentWorld().Step();
        }
        return InUse().size();
    }

    engine::LogCapture log;

private:
    // Declared after log and therefore destroyed before it, so the capture still exists while the
    // world is torn down.
    std::unique_ptr<engine::World> m_world;
};

TEST_F(CountGateTest, EachTemplateLabelsItsGateWithItsOperation) {
    const struct {
        const char* path;
        const char* label;
    } cases[] = {
        {"Gate/Multiple3", "X3"}, {"Gate/Add5", "+5"}, {"Gate/Sub3", "-3"}, {"Gate/Divide2", "\u00F7" "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        GameObject* gate = CurrentWorld().Instantiate(c.path);
        // Guards the dereference below; a failure here ends the whole test, not just this row.
        ASSERT_NE(gate, nullptr);
        const engine::RichText* label = gate->GetComponentInChildren<engine::RichText>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), c.label);
    }
}

TEST_F(CountGateTest, AMultiplyGateOfThreeTurnsFourObjectsIntoTwelveMarkedOnesThatTheNextGateIgnores) {
    Gate(ChangeCountAction::Multiple, 3);
    std::vector<GameObject*> line;
    // Stands the walkers at z -2, -4, -6 and -8. Marching 10 brings the last one to 2, beyond the
    // gate at 0, and 4 walkers times 3 make 12.
    for (int i = 0; i < 4; ++i) line.push_back(&Countable({0.0f, 0.0f, -2.0f - 2.0f * i}));
    March(line, 10.0f);

    std::vector<GameObject*> crowd = InUse();
    EXPECT_EQ(crowd.size(), 12u);
    EXPECT_TRUE(AllMarked(crowd));
    for (const GameObject* copy : crowd) {
        const glm::vec3 at = copy->GetTransform().Position();
        // A copy may stand on the ground or exactly one unit below it; no height in between is
        // accepted.
        EXPECT_TRUE(at.y == 0.0f || at.y == -1.0f) << at.y;
        EXPECT_FLOAT_EQ(copy->GetTransform().Forward().z, 1.0f);
    }

    // Line the crowd up on the ground in front of a second gate and walk it through.
    Gate(ChangeCountAction::Multiple, 3, kCountObjTemplate, 10.0f);
    // Twelve objects from z 8 down to 2.5, all beyond the first gate and short of the second at
    // 10. Marching 10 takes the rearmost to 12.5. Setting y to 0 also lifts those that stood below
    // the ground.
    for (size_t i = 0; i < crowd.size(); ++i) crowd[i]->GetTransform().SetPosition({0.0f, 0.0f, 8.0f - 0.5f * i});
    March(crowd, 10.0f);
    EXPECT_EQ(InUse().size(), 12u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(CountGateTest, AnAddGateFiresOnceForAGroupThatEntersTogether) {
    Gate(ChangeCountAction::Add, 5);
    std::vector<GameObject*> group;
    // Two rows of five, at z -2 and -2.4. One firing gives 10 + 5 = 15, while one firing per
    // walker would give 10 + 50 = 60.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            group.push_back(&Countable({-0.8f + 0.4f * column, 0.0f, -2.0f - 0.4f * row}));
    March(group, 4.0f);

    const std::vector<GameObject*> crowd = InUse();
    EXPECT_EQ(crowd.size(), 15u);
    EXPECT_TRUE(AllMarked(crowd));
}

// Every collider in range counts against the operand, countable or not; nothing is marked, so
// each later entry subtracts again.
TEST_F(CountGateTest, ASubtractGateCountsEveryColliderInRangeAndFiresOnEveryEntry) {
    // Without bystanders the first entry removes three of four walkers and leaves 1. With two,
    // they use up two of the three, so one walker goes and 3 are left.
    const struct {
        int bystanders;
        size_t leftAfterFirstEntry;
    } cases[] = {{0, 1}, {2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bystanders);
        StartWorld();
        // One to each side of the walkers' line. They are not passed to the march, so they stay
        // beside the gate.
        for (int i = 0; i < c.bystanders; ++i) Bystander({i == 0 ? -1.5f : 1.5f, 0.0f, -1.0f});
        Gate(ChangeCountAction::Sub, 3);
        std::vector<GameObject*> line;
        for (int i = 0; i < 4; ++i) line.push_back(&Countable({0.0f, 0.0f, -1.5f - 0.5f * i}));

        EXPECT_EQ(MarchUntilInUseChanges(line, 4.0f), c.leftAfterFirstEntry);
        // The walkers still active go on through the gate until later entries have taken them too.
        March(line, 4.0f);
        EXPECT_EQ(InUse().size(), 0u);
        // Parked walkers are read through the pointers kept in line, since InUse no longer lists
        // them.
        for (const GameObject* object : line) EXPECT_FALSE(Marked(*object));
    }
}

TEST_F(CountGateTest, GatesThatCannotCopyOrHaveNothingToDoLeaveTheCountAlone) {
    // An unchanged count has two forms here. Operands that alter nothing still mark the walker, as
    // if the gate had been used; the two rows named "without a pool" leave it unmarked and log one
    // error.
    const struct {
        const char* name;
        ChangeCountAction action;
        int value;
        std::string cloneObjName;
        bool marks;
        int errors;
    } cases[] = {
        {"multiply by one", ChangeCountAction::Multiple, 1, kCountObjTemplate, true, 0},
        {"multiply by zero", ChangeCountAction::Multiple, 0, kCountObjTemplate, true, 0},
        {"add nothing", ChangeCountAction::Add, 0, kCountObjTemplate, true, 0},
        {"multiply without a pool", ChangeCountAction::Multiple, 3, "", false, 1},
        {"add without a pool", ChangeCountAction::Add, 5, "", false, 1},
        {"divide by one", ChangeCountAction::Divide, 1, kCountObjTemplate, true, 0},
        {"divide by zero", ChangeCountAction::Divide, 0, "", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWorld();
        Gate(c.action, c.value, c.cloneObjName);
        GameObject& walker = Countable({0.0f, 0.0f, -2.0f});
        March({&walker}, 4.0f);
        EXPECT_EQ(InUse().size(), 1u);
        EXPECT_EQ(Marked(walker), c.marks);
        EXPECT_EQ(log.Count(LogLevel::Error, kNoCloneName), c.errors);
    }
}

// A divide gate consumes the group that enters together, as an add gate does, and keeps its
// count over the operand, rounded down; the others go back to the pool.
TEST_F(CountGateTest, ADivideGateCutsTheGroupToItsCountOverTheOperandOnce) {
    // Whole division: 7 / 2 keeps 3, and 1 / 2 or 4 / 5 keeps none. For those last two the mark
    // check passes on an empty list, so the size check carries the case.
    const struct {
        int group;
        int divisor;
        size_t kept;
    } cases[] = {{10, 2, 5}, {7, 2, 3}, {9, 3, 3}, {1, 2, 0}, {4, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " / " << c.divisor);
        StartWorld();
        Gate(ChangeCountAction::Divide, c.divisor);
        std::vector<GameObject*> group;
        // Rows of five, filled from the left: i = 7 is column 2 of the second row, at x 0 and z
        // -2.4.
        for (int i = 0; i < c.group; ++i)
            group.push_back(&Countable({-0.8f + 0.4f * static_cast<float>(i % 5), 0.0f, -2.0f - 0.4f * (i / 5)}));
        March(group, 4.0f);
        const std::vector<GameObject*> left = InUse();
        EXPECT_EQ(left.size(), c.kept);
        EXPECT_TRUE(AllMarked(left));
    }
}

TEST_F(CountGateTest, ObjectsWithoutTheTagOrWithoutTheCounterPassUnchanged) {
    Gate(ChangeCountAction::Multiple, 3);
    GameObject& untagged = Countable({0.0f, 0.0f, -2.0f});
    // Still has its counter but not the tag, the reverse of the bystander, so each walker lacks
    // one of the two conditions.
    untagged.SetTag("Untagged");
    GameObject& bystander = Bystander({1.0f, 0.0f, -2.0f});
    March({&untagged, &bystander}, 4.0f);
    // The untagged walker alone; the bystander is not from the pool.
    EXPECT_EQ(InUse().size(), 1u);
    EXPECT_FALSE(Marked(untagged));
}

TEST_F(CountGateTest, AnObjectKeepsItsMarkThroughThePool) {
    Gate(ChangeCountAction::Multiple, 2);
    GameObject& walker = Countable({0.0f, 0.0f, -2.0f});
    March({&walker}, 4.0f);
    ASSERT_EQ(InUse().size(), 2u);
    // Parks the walker and its copy, so the next request is served from the pool.
    Pools().RecoverAllObjs(kCountObjTemplate);

    GameObject& again = Countable({0.0f, 0.0f, 8.0f});
    // The rest of the test depends on getting the same object back, for its mark is the one being
    // followed.
    EXPECT_EQ(&again, &walker);
    Gate(ChangeCountAction::Add, 5, kCountObjTemplate, 10.0f);
    March({&again}, 4.0f);
    // An unmarked walker would have become six at this gate; the mark left from the first gate
    // keeps it at one.
    EXPECT_EQ(InUse().size(), 1u);
}

}  // namespace
