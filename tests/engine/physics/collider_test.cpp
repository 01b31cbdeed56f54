/*
 * Checks how collider shapes follow transforms, sizes and enabled states, and when those changes
 * become visible to physics queries. Each test gets a fresh world from the fixture, builds objects
 * in it, changes them and compares bounds, capsule ends or query results with numbers worked out
 * by hand. Two timings run through the tests: a transform change reaches the shape at world.Step()
 * or an explicit SyncTransform(), while the colliders' own setters and enabling or disabling act
 * at once. Many expected numbers rest on the default radius of 0.5.
 */
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Allows 1e-4 per component because rotation and scaling leave rounding errors. EXPECT instead of
// ASSERT lets one failure report x, y and z together.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ColliderTest : public ::testing::Test {
protected:
    World world;
    // Has to be declared after world, from which it is initialised, since members are constructed
    // in declaration order.
    Physics& physics = world.GetPhysics();
};

TEST_F(ColliderTest, ShapesFollowTheWorldPlacementOfTheirTransform) {
    GameObject& parent = world.CreateGameObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
    GameObject& child = world.CreateGameObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    auto& box = child.AddComponent<BoxCollider>();
    box.SetSize({1, 2, 3});
    box.SetCenter({0, 0.5f, 0});
    // The child stands at x = 10 + 1 * 2 = 12. The parent's scale doubles the size to (2, 4, 6)
    // and the centre to y = 1, so y runs from 1 - 2 to 1 + 2.
    ExpectVec(box.Bounds().min, {11, -1, -3});
    ExpectVec(box.Bounds().max, {13, 3, 3});

    // Moving the parent reaches the shape at the next step.
    parent.GetTransform().SetPosition({0, 5, 0});
    // Still the old bounds, because the shape keeps its last synced placement until the step.
    ExpectVec(box.Bounds().min, {11, -1, -3});
    world.Step();
    ExpectVec(box.Bounds().min, {1, 4, -3});
    ExpectVec(box.Bounds().max, {3, 8, 3});
}

TEST_F(ColliderTest, ShapesFollowReparentingAndMovesOfRootObjects) {
    GameObject& holder = world.CreateGameObject("holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    GameObject& object = world.CreateGameObject("ball");
    auto& sphere = object.AddComponent<SphereCollider>();
    object.GetTransform().SetPosition({1, 0, 0});
    world.Step();
    ExpectVec(sphere.Shape().a, {1, 0, 0});
    // Passing false keeps the local position (1, 0, 0), which now counts from the holder at x = 10
    // and gives 11.
    object.GetTransform().SetParent(&holder.GetTransform(), false);
    world.Step();
    ExpectVec(sphere.Shape().a, {11, 0, 0});
    holder.GetTransform().SetPosition({20, 0, 0});
    world.Step();
    ExpectVec(sphere.Shape().a, {21, 0, 0});
    object.GetTransform().SetParent(nullptr, false);  // back where it stood as a root
    world.Step();
    ExpectVec(sphere.Shape().a, {1, 0, 0});
    object.GetTransform().SetParent(&holder.GetTransform(), false);
    world.Step();
    object.GetTransform().SetParent(nullptr);  // keeps its world placement
    // The sphere was released at 20 + 1 = 21, so moving its former parent must no longer carry it
    // along.
    holder.GetTransform().SetPosition({0, 0, 0});
    world.Step();
    ExpectVec(sphere.Shape().a, {21, 0, 0});
    object.GetTransform().SetLocalScale(glm::vec3(4.0f));
    world.Step();
    EXPECT_NEAR(sphere.Shape().radius, 2.0f, 1e-5f);
}

TEST_F(ColliderTest, RotatedBoxTakesTheBoundsOfItsCorners) {
    GameObject& object = world.CreateGameObject("wall");
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize({1, 2, 4});
    object.GetTransform().SetEulerAngles({0, 90, 0});
    box.SyncTransform();
    // A quarter turn about y swaps the x and z extents: the depth of 4 now spans x from -2 to 2.
    ExpectVec(box.Bounds().min, {-2, -1, -0.5f});
    ExpectVec(box.Bounds().max, {2, 1, 0.5f});
    object.GetTransform().SetEulerAngles({0, 45, 0});
    box.SyncTransform();
    // At 45 degrees the half extents 0.5 and 2 both project onto x and z with a factor of 1 /
    // sqrt(2), so the bounds reach 2.5 / 1.414 = 1.77.
    const float reach = (0.5f + 2.0f) / std::sqrt(2.0f);
    ExpectVec(box.Bounds().max, {reach, 1, reach});
}

TEST_F(ColliderTest, SphereAndCapsuleScaleAndTurnWithTheirTransform) {
    GameObject& ball = world.CreateGameObject("ball");
    ball.GetTransform().SetLocalScale({1, 3, 2});
    auto& sphere = ball.AddComponent<SphereCollider>();
    // A sphere stays round under uneven scale by taking the largest factor: 0.5 * 3 = 1.5.
    EXPECT_NEAR(sphere.Shape().radius, 1.5f, 1e-5f);

    GameObject& log = world.CreateGameObject("log");
    log.GetTransform().SetPosition({0, 1, 0});
    log.GetTransform().SetEulerAngles({0, 90, 0});  // local x turns to world -z
    log.GetTransform().SetLocalScale({2, 1, 1});
    auto& capsule = log.AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleDirection::X);
    capsule.SetHeight(4);
    // World height 8, radius 0.5: the core segment spans 3.5 to each side.
    EXPECT_NEAR(capsule.Shape().radius, 0.5f, 1e-5f);
    // The absolute value leaves open which end is a, as the turn points local x towards -z.
    EXPECT_NEAR(std::abs(capsule.Shape().a.z - capsule.Shape().b.z), 7.0f, 1e-4f);
    EXPECT_NEAR(capsule.Shape().a.x, 0.0f, 1e-4f);
    EXPECT_NEAR(capsule.Shape().a.y, 1.0f, 1e-4f);

    // A short capsule is a sphere.
    capsule.SetHeight(0.5f);
    // The world height 0.5 * 2 = 1 equals twice the radius, which leaves the core segment no
    // length.
    ExpectVec(capsule.Shape().a, capsule.Shape().b);
}

TEST_F(ColliderTest, CharacterControllerStaysUprightAndScalesItsCapsule) {
    GameObject& hero = world.CreateGameObject("hero");
    hero.GetTransform().SetEulerAngles({0, 0, 90});
    hero.GetTransform().SetLocalScale({1, 2, 1});
    auto& controller = hero.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    // Height 4, radius 0.5; the centre turns with the transform, the axis stays world up.
    EXPECT_NEAR(controller.Shape().radius, 0.5f, 1e-5f);
    // The centre scales to (0, 2, 0), and the 90 degree turn about z carries it to (-2, 0, 0).
    const glm::vec3 mid = (controller.Shape().a + controller.Shape().b) * 0.5f;
    ExpectVec(mid, {-2, 0, 0});
    // The segment is the height less both caps, 4 - 2 * 0.5 = 3, and runs upwards from a to b.
    ExpectVec(controller.Shape().b - controller.Shape().a, {0, 3, 0});
}

TEST_F(ColliderTest, OnlyActiveEnabledCollidersTakePart) {
    GameObject& a = world.CreateGameObject("a");
    auto& first = a.AddComponent<SphereCollider>();
    GameObject& b = world.CreateGameObject("b");
    auto& second = b.AddComponent<BoxCollider>();
    GameObject& hidden = world.CreateGameObject("hidden");
    hidden.SetActive(false);
    auto& sleeping = hidden.AddComponent<SphereCollider>();
    EXPECT_EQ(physics.ColliderCount(), 2);
    EXPECT_FALSE(sleeping.IsRegistered());

    first.SetEnabled(false);
    EXPECT_EQ(physics.ColliderCount(), 1);
    // The whole vector is compared, so an extra hit fails the test as surely as a missing one.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 0.1f), (std::vector<Collider*>{&second}));
    first.SetEnabled(true);
    b.SetActive(false);
    hidden.SetActive(true);
    // The box left together with its object and the sleeping sphere joined, so the count is 2
    // again with different members.
    EXPECT_EQ(physics.ColliderCount(), 2);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 0.1f), (std::vector<Collider*>{&first, &sleeping}));

    Destroy(&a);
    Destroy(&sleeping);
    world.Step();
    // The box still exists on the inactive b but does not count.
    EXPECT_EQ(physics.ColliderCount(), 0);
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 10.0f).empty());
}

TEST_F(ColliderTest, ShapeChangesReachQueriesAtOnce) {
    GameObject& object = world.CreateGameObject("ball");
    auto& sphere = object.AddComponent<SphereCollider>();
    // The default sphere ends at y = 0.5, well short of the probe's lowest point at 2.9.
    EXPECT_FALSE(physics.CheckSphere({0, 3, 0}, 0.1f));
    sphere.SetRadius(3.0f);
    EXPECT_TRUE(physics.CheckSphere({0, 3, 0}, 0.1f));
    sphere.SetCenter({0, -10, 0});
    EXPECT_FALSE(physics.CheckSphere({0, 3, 0}, 0.1f));
    // The sphere now covers y from -13 to -7, and no step was needed for either setter to show.
    EXPECT_TRUE(physics.CheckSphere({0, -12, 0}, 0.1f));
}

TEST_F(ColliderTest, TheLayerAndTagAreTheObjects) {
    GameObject& object = world.CreateGameObject("hero");
    auto& sphere = object.AddComponent<SphereCollider>();
    // Layer and tag are set after the collider was added, so values taken once at creation would
    // be stale here.
    object.SetLayer(9);
    object.SetTag("Player");
    EXPECT_EQ(sphere.Layer(), 9);
    EXPECT_TRUE(sphere.CompareTag("Player"));
    EXPECT_TRUE(physics.CheckSphere({0, 0, 0}, 0.1f, LayerToMask(9)));
    EXPECT_FALSE(physics.CheckSphere({0, 0, 0}, 0.1f, ~LayerToMask(9)));
}

}  // namespace
