// OverlapSphere of radius 2 among 10,000 colliders spread over a 200 x 200 area, through the
// spatial grid beside a scan of the same colliders (with a bounds test before the exact one),
// and one physics step of that scene with a tenth of it moving.

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr int kColliders = 10000;
// The ground tiles below are laid out for this value with literal numbers, so the two have to
// change together.
constexpr float kHalfArea = 100.0f;
constexpr float kQueryRadius = 2.0f;
constexpr size_t kCenters = 4096;

// Sixteen ground tiles, then crates, pickups and characters of every shape, a third of them
// triggers, on four layers, up to 3 units above the ground.
struct Scene {
    World world;
    // Pointers to components that belong to the world's objects, in creation order: the first 16
    // are the tiles, which the moving benchmark relies on.
    std::vector<Collider*> colliders;
    std::vector<glm::vec3> centers;

    Scene() {
        // The fixed seed gives the benchmarks the same scene in every run.
        RandomGenerator random(5);
        const auto spot = [&](float low, float high) {
            return glm::vec3(random.Range(-kHalfArea, kHalfArea), random.Range(low, high),
                             random.Range(-kHalfArea, kHalfArea));
        };
        for (int i = 0; i < kColliders; ++i) {
            GameObject& object = world.CreateGameObject("item");
            object.SetLayer(i % 4);
            Collider* collider;
            if (i < 16) {
                // Integer division and remainder make a 4 x 4 layout with centers at -75, -25, 25
                // and 75, covering -100 to 100. Tile 6 lands at x = 25, z = -25. Half the tile's
                // height of 1 below zero puts its top at y = 0.
                object.GetTransform().SetPosition({(i % 4) * 50.0f - 75.0f, -0.5f, (i / 4) * 50.0f - 75.0f});
                auto& tile = object.AddComponent<BoxCollider>();
                tile.SetSize({50, 1, 50});
                collider = &tile;
            } else {
                object.GetTransform().SetPosition(spot(0.0f, 3.0f));
                object.GetTransform().SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
                switch (i % 3) {
                    case 0: {
                        auto& box = object.AddComponent<BoxCollider>();
                        box.SetSize({random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f)});
                        collider = &box;
                        break;
                    }
                    case 1: {
                        auto& sphere = object.AddComponent<SphereCollider>();
                        sphere.SetRadius(random.Range(0.25f, 1.0f));
                        collider = &sphere;
                        break;
                    }
                    default: {
                        auto& capsule = object.AddComponent<CapsuleCollider>();
                        capsule.SetRadius(random.Range(0.25f, 0.6f));
                        capsule.SetHeight(random.Range(1.0f, 2.0f));
                        collider = &capsule;
                    }
                }
                // The same remainder chose the shape, so among these objects the triggers are
                // exactly the boxes.
                collider->SetIsTrigger(i % 3 == 0);
            }
            colliders.push_back(collider);
        }
        for (size_t i = 0; i < kCenters; ++i) centers.push_back(spot(0.0f, 2.0f));
    }
};

// Built on the first call, outside the timed loops, and shared by the benchmarks here, so one that
// moves objects has to put them back.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

// The mean number of hits: 300 hits in 100 iterations report 3. Similar means for the grid and the
// scan show that they find the same things; they need not be equal, as the iteration counts can
// differ.
void ReportHits(benchmark::State& state, int64_t hits) {
    state.counters["hits_per_query"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}

void BM_OverlapSphereGrid(benchmark::State& state) {
    Scene& scene = TheScene();
    Physics& physics = scene.world.GetPhysics();
    // Colliders average one per 4 square units, and a radius of 2 covers about 12.6, so around
    // three centers are expected and 128 slots leave ample room.
    std::array<Collider*, 128> found{};
    size_t next = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        // The centers are taken in order and start over after 4096, so successive queries look at
        // different places.
        hits += physics.OverlapSphereNonAlloc(scene.centers[next++ % kCenters], kQueryRadius, found);
        benchmark::DoNotOptimize(found.data());
    }
    ReportHits(state, hits);
}
BENCHMARK(BM_OverlapSphereGrid);

void BM_OverlapSphereBruteForce(benchmark::State& state) {
    Scene& scene = TheScene();
    std::array<Collider*, 128> found{};
    size_t next = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        const glm::vec3 center = scene.centers[next++ % kCenters];
        // The cube around the query sphere, for the cheap test that rejects most colliders before
        // the exact shape test.
        const Aabb box{center - glm::vec3(kQueryRadius), center + glm::vec3(kQueryRadius)};
        size_t count = 0;
        for (Collider* collider : scene.colliders)
            if (collider->Bounds().Overlaps(box) && ShapeOverlapsSphere(collider->Shape(), center, kQueryRadius) &&
                count < found.size())
                found[count++] = collider;
        // Hits past the 128 slots are neither stored nor counted.
        hits += static_cast<int64_t>(count);
        benchmark::DoNotOptimize(found.data());
    }
    ReportHits(state, hits);
}
BENCHMARK(BM_OverlapSphereBruteForce);

void BM_PhysicsStepTenthMoving(benchmark::State& state) {
    Scene& scene = TheScene();
    Physics& physics = scene.world.GetPhysics();
    std::vector<Transform*> movers;
    std::vector<glm::vec3> homes;
    // Starts after the tiles, so the ground stays still. Indices 16, 26 and so on to 9996 give 999
    // movers, and a step of 10 passes through all three shapes.
    for (size_t i = 16; i < scene.colliders.size(); i += 10) {
        movers.push_back(&scene.colliders[i]->GetTransform());
        homes.push_back(movers.back()->Position());
    }
    int frame = 0;
    for (auto _ : state) {
        // A swing of 3 units either way that repeats about every 126 frames, with at most 0.15
        // units of movement per frame.
        const float offset = 3.0f * std::sin(static_cast<float>(frame++) * 0.05f);
        // Each position is computed from its home, not from the last position, so rounding errors
        // do not build up.
        for (size_t i = 0; i < movers.size(); ++i) movers[i]->SetPosition(homes[i] + glm::vec3(offset, 0, 0));
        physics.Step(1.0f / 60.0f);
    }
    // Puts the shared scene back, and the untimed step lets the physics take in the restored
    // positions. The contact count is therefore read with everything at home, not wherever the
    // last iteration stopped.
    for (size_t i = 0; i < movers.size(); ++i) movers[i]->SetPosition(homes[i]);
    physics.Step(1.0f / 60.0f);
    state.counters["contacts"] = physics.ContactCount();
}
BENCHMARK(BM_PhysicsStepTenthMoving);

}  // namespace
