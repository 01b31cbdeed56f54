// Counts the heap allocations of this test binary's thread, to hold the physics to its promise:
// once a scene's buffers have grown, steps, moves and non-allocating queries allocate nothing.

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using namespace engine;

// Adds the trigger entries of its object to a counter shared by the whole scene.
class EntryCounter : public Component {
public:
    // Must be set before the first physics step, because the hook dereferences it without a check.
    int* entries = nullptr;
    void OnTriggerEnter(Collider&) override { ++*entries; }
};

// Runs the same periodic motion first to let the buffers grow and then again while counting
// allocations. The counter is read right around the second run, so the setup and the checks stay
// out of the figure.
TEST(PhysicsAllocationTest, SteadyStepsMovesAndQueriesAllocateNothing) {
    World world;
    Physics& physics = world.GetPhysics();
    int entries = 0;
    GameObject& floor = world.CreateGameObject("floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({400, 1, 400});
    // Static crates and pickups on a lattice.
    for (int i = 0; i < 2000; ++i) {
        GameObject& object = world.CreateGameObject("static");
        // Fifty columns and forty rows, 4 apart. The integer division gives the row: i = 75 is
        // column 25 of row 1, at x = 0 and z = -76.
        object.GetTransform().SetPosition({(i % 50) * 4.0f - 100.0f, 0.5f, (i / 50) * 4.0f - 80.0f});
        auto& box = object.AddComponent<BoxCollider>();
        // Every twentieth box, 100 of the 2000, is a trigger.
        box.SetIsTrigger(i % 20 == 0);
        object.AddComponent<EntryCounter>().entries = &entries;
    }
    // Balls sweeping across the lattice, half of them triggers.
    std::vector<Transform*> movers;
    for (int i = 0; i < 200; ++i) {
        GameObject& object = world.CreateGameObject("mover");
        object.AddComponent<SphereCollider>().SetIsTrigger(i % 2 == 0);
        object.AddComponent<EntryCounter>().entries = &entries;
        movers.push_back(&object.GetTransform());
    }
    GameObject& hero = world.CreateGameObject("hero");
    hero.GetTransform().SetPosition({1.5f, 0, -79});
    auto& controller = hero.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});

    const int period = 120;
    std::array<Collider*, 16> found{};
    int grounded = 0;
    // Ball positions depend only on k % period, so each period repeats the one before and the
    // measured steps ask for no placement that the warm-up has not seen. At k = 30 the phase is a
    // quarter turn and the balls are 12 units out along x.
    const auto step = [&](int k) {
        const float phase = 6.2831853f * static_cast<float>(k % period) / period;
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->SetPosition({(i % 50) * 4.0f - 98.0f + 12.0f * std::sin(phase), 0.5f,
                                    static_cast<float>(i / 50) * 16.0f - 80.0f + 0.3f * std::cos(phase)});
        // Sixty moves forward and sixty back, 12 units each way, while the small downward part
        // keeps it pressed to the floor.
        controller.Move({0, -0.05f, k % period < period / 2 ? 0.2f : -0.2f});
        grounded += controller.IsGrounded() ? 1 : 0;
        physics.Step(1.0f / 60.0f);
        physics.CheckSphere(hero.GetTransform().Position(), 0.4f);
        physics.OverlapSphereNonAlloc(movers[static_cast<size_t>(k) % movers.size()]->Position(), 2.0f, found);
    };
    // Three full periods of warm-up, in which allocations are allowed.
    for (int k = 0; k < 3 * period; ++k) step(k);

    const int entriesBefore = entries;
    const long before = AllocationsOnThisThread();
    for (int k = 0; k < 2 * period; ++k) step(k);
    const long allocated = AllocationsOnThisThread() - before;

    EXPECT_EQ(allocated, 0);
    EXPECT_GT(entries - entriesBefore, 1000);  // the steps delivered plenty
    // Three warm-up and two measured periods make 600 steps, and the hero must be grounded after
    // every one.
    EXPECT_EQ(grounded, 5 * period);
}

}  // namespace
