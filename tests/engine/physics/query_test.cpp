/*
 * Compares the physics' sphere queries and trigger contacts with plain scans over large random
 * layouts, then covers layer masks and odd radii with small fixed cases. The fixture fills a world
 * with mixed colliders and keeps them in creation order; its scan applies the same filters as a
 * query and must give the same list in the same order. The trigger test does likewise for pairs,
 * matching recorded entries and the contact count against a check of all pairs. One seeded
 * generator drives both layout and queries, so a run depends on the order of its draws.
 */
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Records (receiving object, other collider) for every trigger entry.
class EntryRecorder : public Component {
public:
    // The list belongs to the test and has to be set before the first step, since the handler
    // writes through the pointer directly.
    std::vector<std::pair<int, int>>* entries = nullptr;
    void OnTriggerEnter(Collider& other) override {
        // The two numbers are of different kinds: the receiver is identified by its game object,
        // the other side by its collider. The expected entries have to be built the same way.
        entries->emplace_back(GetGameObject().GetInstanceID(), other.GetInstanceID());
    }
};

// The braces matter: a braced list is evaluated left to right, so x, y and z are drawn in a fixed
// order and a seed gives the same points with any compiler.
glm::vec3 RandomIn(RandomGenerator& random, const glm::vec3& low, const glm::vec3& high) {
    return {random.Range(low.x, high.x), random.Range(low.y, high.y), random.Range(low.z, high.z)};
}

class QueryTest : public ::testing::Test {
protected:
    // Boxes, spheres and capsules of every direction, turned and scaled, some under moved and
    // scaled parents, on random layers, a third of them triggers, a few spanning many cells.
    void BuildLayout(int count, std::vector<std::pair<int, int>>* entries = nullptr) {
        for (int i = 0; i < count; ++i) {
            Transform* parent = nullptr;
            // Items 0, 10, 20 and so on get a holder of their own, so the layout mixes roots with
            // children of turned and scaled parents.
            if (i % 10 == 0) {
                GameObject& holder = world.CreateGameObject("holder");
                holder.GetTransform().SetPosition(RandomIn(random, glm::vec3(-20), glm::vec3(20)));
                holder.GetTransform().SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
                holder.GetTransform().SetLocalScale(glm::vec3(random.Range(0.5f, 2.0f)));
                parent = &holder.GetTransform();
            }
            GameObject& object = world.CreateGameObject("item", parent);
            Transform& transform = object.GetTransform();
            transform.SetPosition(RandomIn(random, {-100, 0, -100}, {100, 4, 100}));
            transform.SetEulerAngles({random.Range(0.0f, 30.0f), random.Range(0.0f, 360.0f), 0});
            transform.SetLocalScale(RandomIn(random, glm::vec3(0.5f), glm::vec3(2.0f)));
            object.SetLayer(random.Range(0, 32));
            // Left unset here; the default branch of the switch makes sure every path assigns it
            // before use.
            Collider* collider;
            switch (random.Range(0, 3)) {
                case 0: {
                    auto& box = object.AddComponent<BoxCollider>();
                    // For i = 0, 97, 194 and so on a box becomes a wide slab, provided the random
                    // draw picked a box at all.
                    box.SetSize(i % 97 == 0 ? glm::vec3(60, 0.5f, 60) : RandomIn(random, glm::vec3(0.2f), glm::vec3(3)));
                    collider = &box;
                    break;
                }
                case 1: {
                    auto& sphere = object.AddComponent<SphereCollider>();
                    sphere.SetRadius(random.Range(0.1f, 1.5f));
                    collider = &sphere;
                    break;
                }
                default: {
                    auto& capsule = object.AddComponent<CapsuleCollider>();
                    capsule.SetRadius(random.Range(0.1f, 1.0f));
                    capsule.SetHeight(random.Range(0.5f, 4.0f));
                    // The cast relies on the integer Range leaving out its upper bound, so that
                    // the three directions are drawn as 0, 1 and 2.
                    capsule.SetDirection(static_cast<CapsuleDirection>(random.Range(0, 3)));
                    collider = &capsule;
                }
            }
            collider->SetCenter(RandomIn(random, glm::vec3(-0.5f), glm::vec3(0.5f)));
            collider->SetIsTrigger(random.Value() < 0.3f);
            if (entries) object.AddComponent<EntryRecorder>().entries = entries;
            // Appending in creation order is what lets the scan's result be compared with a
            // query's list without sorting.
            colliders.push_back(collider);
        }
    }

    // The reference answer: it tests each collider in turn, with no spatial lookup that could miss
    // one. Disabled colliders stay in the list, so the registration check has to drop them.
    std::vector<Collider*> BruteForce(const glm::vec3& center, float radius, LayerMask mask, QueryTriggers triggers) {
        std::vector<Collider*> found;
        for (Collider* collider : colliders) {
            if (!collider->IsRegistered() || !(LayerToMask(collider->Layer()) & mask)) continue;
            if (triggers == QueryTriggers::Ignore && collider->IsTrigger()) continue;
            // Shape() holds the last synced placement, the same one the queries work from, so a
            // moved object has to go through a step before this scan sees the move.
            if (ShapeOverlapsSphere(collider->Shape(), center, radius)) found.push_back(collider);
        }
        return found;  // already in creation order
    }

    // Sphere queries agree with a scan of every collider, and the three forms agree.
    void ExpectQueriesAgree(int queries) {
        // A radius of 0 asks about a single point, 2 is listed twice to be drawn twice as often,
        // and 400 exceeds the 311 diagonal of the area the centres come from.
        const std::array<float, 6> radii{0.0f, 0.5f, 2.0f, 2.0f, 6.0f, 400.0f};
        size_t hits = 0;
        for (int q = 0; q < queries; ++q) {
            const glm::vec3 center = RandomIn(random, {-110, -2, -110}, {110, 6, 110});
            const float radius = radii[static_cast<size_t>(random.Range(0, static_cast<int>(radii.size())))];
            // The mask pattern repeats every three queries and the trigger pattern every two, so
            // any six in a row pair full and random masks with both trigger modes.
            const LayerMask mask = q % 3 == 0 ? kAllLayers : random.NextUInt();
            const auto triggers = q % 2 == 0 ? QueryTriggers::Collide : QueryTriggers::Ignore;
            const std::vector<Collider*> expected = BruteForce(center, radius, mask, triggers);
            // ASSERT leaves only this helper at the first mismatch; the calling test carries on
            // with its next statement.
            ASSERT_EQ(physics.OverlapSphere(center, radius, mask, triggers), expected) << "query " << q;
            ASSERT_EQ(physics.CheckSphere(center, radius, mask, triggers), !expected.empty()) << "query " << q;
            // Kept small so that many queries overflow it. With 10 expected hits, 3 are written,
            // and they must be the first 3 in creation order.
            std::array<Collider*, 3> buffer{};
            const int written = physics.OverlapSphereNonAlloc(center, radius, buffer, mask, triggers);
            ASSERT_EQ(written, static_cast<int>(std::min(expected.size(), buffer.size())));
            ASSERT_TRUE(std::equal(buffer.begin(), buffer.begin() + written, expected.begin()));
            // Queries of radius 400 hit so much that counting them would hide a layout in which
            // the ordinary ones find nothing.
            if (radius < 100.0f) hits += expected.size();
        }
        EXPECT_GT(hits, static_cast<size_t>(queries) / 4);  // the layout is dense enough to matter
    }

    World world;
    Physics& physics = world.GetPhysics();
    // The fixed seed makes a failing query number repeatable. An added or removed draw shifts all
    // later values.
    RandomGenerator random{20240611};
    // Non-owning pointers. They stay valid because the tests here disable colliders but do not
    // destroy them.
    std::vector<Collider*> colliders;
};

TEST_F(QueryTest, SphereQueriesAmongManyCollidersAgreeWithAScanOfAll) {
    BuildLayout(3000);
    // No step is needed first, as the transforms were set before the colliders were added.
    ExpectQueriesAgree(1500);

    // A third move, some far off, some only a little; the step takes them.
    for (size_t i = 0; i < colliders.size(); i += 3) {
        Transform& transform = colliders[i]->GetTransform();
        // Even indexes shift by at most 0.3 per axis and often stay near their old place, while
        // odd ones may jump up to 80.
        const glm::vec3 shift = i % 2 == 0 ? RandomIn(random, glm::vec3(-0.3f), glm::vec3(0.3f))
                                           : RandomIn(random, glm::vec3(-80), glm::vec3(80));
        transform.SetPosition(transform.Position() + shift);
    }
    // Without this step the scan and the queries would agree on the old placements and the moves
    // would go untested.
    world.Step();
    ExpectQueriesAgree(1500);

    // A fifth leave the physics.
    for (size_t i = 0; i < colliders.size(); i += 5) colliders[i]->SetEnabled(false);
    ExpectQueriesAgree(1500);
}

TEST_F(QueryTest, TriggerEntriesAmongManyCollidersAgreeWithAScanOfAllPairs) {
    std::vector<std::pair<int, int>> entries;
    BuildLayout(2000, &entries);
    using Pair = std::pair<Collider*, Collider*>;
    // Collects the touching pairs with at least one trigger; layers play no part. For 2000
    // colliders that is 1,999,000 checks. No same-object check is needed, as each object carries
    // one collider. Starting j at i + 1 puts the earlier collider first, so a pair looks the same
    // before and after the move.
    const auto overlappingPairs = [&] {
        std::vector<Pair> pairs;
        for (size_t i = 0; i < colliders.size(); ++i)
            for (size_t j = i + 1; j < colliders.size(); ++j) {
                Collider* a = colliders[i];
                Collider* b = colliders[j];
                if ((a->IsTrigger() || b->IsTrigger()) && ShapesOverlap(a->Shape(), b->Shape()))
                    pairs.emplace_back(a, b);
            }
        return pairs;
    };
    // Both sides are told of a contact, so one pair gives two entries. Sorting removes the
    // delivery order, which this test leaves open.
    const auto expectedEntries = [](const std::vector<Pair>& pairs) {
        std::vector<std::pair<int, int>> expected;
        for (const auto& [a, b] : pairs) {
            expected.emplace_back(a->GetGameObject().GetInstanceID(), b->GetInstanceID());
            expected.emplace_back(b->GetGameObject().GetInstanceID(), a->GetInstanceID());
        }
        std::sort(expected.begin(), expected.end());
        return expected;
    };

    world.Step();
    // Taken after the step, which is sound because the recorders move nothing, so the shapes are
    // still those the physics used.
    const std::vector<Pair> before = overlappingPairs();
    // Guards against an almost empty layout, for which the comparisons below would prove little.
    ASSERT_GT(before.size(), 100u);
    // The count is per pair, so it is half the number of recorded entries.
    EXPECT_EQ(physics.ContactCount(), static_cast<int>(before.size()));
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expectedEntries(before));

    // After some move, only the pairs that were not touching before enter.
    entries.clear();
    // Half the objects move by up to 1.5 per axis, enough for some contacts to end, some to last
    // and some to begin.
    for (size_t i = 0; i < colliders.size(); i += 2) {
        Transform& transform = colliders[i]->GetTransform();
        transform.SetPosition(transform.Position() + RandomIn(random, glm::vec3(-1.5f), glm::vec3(1.5f)));
    }
    world.Step();
    const std::vector<Pair> after = overlappingPairs();
    std::vector<Pair> fresh;
    for (const Pair& pair : after)
        if (std::find(before.begin(), before.end(), pair) == before.end()) fresh.push_back(pair);
    ASSERT_FALSE(fresh.empty());
    // Contacts that ended must be gone from the count, although no entry reports their end.
    EXPECT_EQ(physics.ContactCount(), static_cast<int>(after.size()));
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expectedEntries(fresh));
}

struct MaskCase {
    const char* name;
    LayerMask mask;
    QueryTriggers triggers;
    std::vector<int> expected;  // indexes into the colliders at the spot
};

class LayerMaskTest : public ::testing::TestWithParam<MaskCase> {};

// Probes four spheres at one spot, so that mask and trigger mode alone decide what is found.
TEST_P(LayerMaskTest, OnlyTheMasksLayersAreFound) {
    World world;
    std::vector<Collider*> all;
    // On layers 0, 3 (solid), 3 (trigger) and 31, all at the origin.
    for (const auto& [layer, trigger] : std::vector<std::pair<int, bool>>{{0, false}, {3, false}, {3, true}, {31, false}}) {
        GameObject& object = world.CreateGameObject("spot");
        object.SetLayer(layer);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetIsTrigger(trigger);
        all.push_back(&sphere);
    }
    const MaskCase& c = GetParam();
    std::vector<Collider*> expected;
    // The indexes in a case have to ascend, because the result is compared in creation order.
    for (const int index : c.expected) expected.push_back(all[static_cast<size_t>(index)]);
    // The centres are 0.2 apart and the radii add up to 0.9, so distance excludes none of the
    // spheres.
    EXPECT_EQ(world.GetPhysics().OverlapSphere({0.2f, 0, 0}, 0.4f, c.mask, c.triggers), expected);
    EXPECT_EQ(world.GetPhysics().CheckSphere({0.2f, 0, 0}, 0.4f, c.mask, c.triggers), !expected.empty());
}

// NoSuchLayer expects layers 32 and -1 to add no bits. A shift that wrapped modulo 32 would turn
// them into layers 0 and 31, where spheres stand, and the case would fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerMaskTest,
    ::testing::Values(MaskCase{"AllLayers", kAllLayers, QueryTriggers::Collide, {0, 1, 2, 3}},
                      MaskCase{"AllLayersSolidOnly", kAllLayers, QueryTriggers::Ignore, {0, 1, 3}},
                      MaskCase{"OneLayer", LayerToMask(3), QueryTriggers::Collide, {1, 2}},
                      MaskCase{"OneLayerSolidOnly", LayerToMask(3), QueryTriggers::Ignore, {1}},
                      MaskCase{"FirstAndLastLayers", LayerToMask(0) | LayerToMask(31), QueryTriggers::Collide, {0, 3}},
                      MaskCase{"EmptyMask", 0, QueryTriggers::Collide, {}},
                      MaskCase{"NoSuchLayer", LayerToMask(32) | LayerToMask(-1), QueryTriggers::Collide, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(QueryEdgeTest, NegativeOrUndefinedRadiiFindNothing) {
    World world;
    world.CreateGameObject("ball").AddComponent<SphereCollider>();
    Physics& physics = world.GetPhysics();
    // A radius of 0 is valid and still finds a shape that contains the point.
    EXPECT_TRUE(physics.CheckSphere({0, 0, 0}, 0.0f));
    // Code that merely squared the radius would treat -1 like 1 and report the ball.
    EXPECT_FALSE(physics.CheckSphere({0, 0, 0}, -1.0f));
    EXPECT_FALSE(physics.CheckSphere({0, 0, 0}, NAN));
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, -1.0f).empty());
    EXPECT_TRUE(physics.OverlapSphere({NAN, 0, 0}, 1.0f).empty());
}

}  // namespace
