/*
 * Tests the shape geometry without a world: nearest points, overlap tests and the separation of a
 * capsule from another shape. The two nearest-point functions are compared with dense sampling
 * over seeded random segments, including degenerate ones. The overlap and separation tests use a
 * box and an upright rod with distances worked out by hand, set just inside or just outside the
 * limit.
 */
#include "engine/core/random.h"
#include "engine/physics/shapes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Clamping the point to the box gives the box's nearest point, so the distance is 0 for a point
// inside.
float DistanceToBox(const glm::vec3& point, const Aabb& box) {
    return glm::length(point - glm::clamp(point, box.min, box.max));
}

glm::vec3 RandomPoint(RandomGenerator& random, float extent) {
    return {random.Range(-extent, extent), random.Range(-extent, extent), random.Range(-extent, extent)};
}

TEST(ShapesTest, NearestPointOfSegmentToBoxMatchesDenseSampling) {
    RandomGenerator random(7);
    for (int trial = 0; trial < 2000; ++trial) {
        const glm::vec3 center = RandomPoint(random, 3.0f);
        // Half extents start at 0, so min stays at or below max while very flat boxes still turn
        // up.
        const glm::vec3 half(random.Range(0.0f, 2.0f), random.Range(0.0f, 2.0f), random.Range(0.0f, 2.0f));
        const Aabb box{center - half, center + half};
        const glm::vec3 a = RandomPoint(random, 6.0f);
        // Some segments run along an axis, where several slopes vanish together.
        glm::vec3 b = RandomPoint(random, 6.0f);
        // Every fourth segment changes in y alone, so x and z have no slope along it.
        if (trial % 4 == 0) b = a + glm::vec3(0.0f, random.Range(-8.0f, 8.0f), 0.0f);
        const float t = SegmentParameterNearestBox(a, b, box);
        ASSERT_GE(t, 0.0f);
        ASSERT_LE(t, 1.0f);
        // The distance is checked rather than t, since a segment that passes through the box has a
        // whole range of equally good parameters.
        const float found = DistanceToBox(a + (b - a) * t, box);
        float best = INFINITY;
        // A segment is at most about 20.8 long, so the 4001 samples lie no more than 0.0052 apart.
        for (int i = 0; i <= 4000; ++i) best = std::min(best, DistanceToBox(a + (b - a) * (i / 4000.0f), box));
        // One side is enough: t lies within the segment, so its distance cannot fall below the
        // true minimum. The 1e-3 absorbs rounding.
        ASSERT_LE(found, best + 1e-3f) << "trial " << trial;
    }
}

TEST(ShapesTest, ClosestPointsOfSegmentsMatchDenseSampling) {
    RandomGenerator random(11);
    for (int trial = 0; trial < 500; ++trial) {
        const glm::vec3 p0 = RandomPoint(random, 4.0f);
        // Every fifth trial shrinks P to a point, where a division by its squared length would
        // fail.
        const glm::vec3 p1 = trial % 5 == 0 ? p0 : RandomPoint(random, 4.0f);  // some are points
        const glm::vec3 q0 = RandomPoint(random, 4.0f);
        // Every seventh trial makes Q parallel to P. At trial 0, 35, 70 and so on both rules
        // apply, and both segments are points.
        const glm::vec3 q1 = trial % 7 == 0 ? q0 + (p1 - p0) : RandomPoint(random, 4.0f);  // some parallel
        glm::vec3 onP;
        glm::vec3 onQ;
        // The function returns the squared distance, hence the root, and writes the points it
        // chose to onP and onQ.
        const float found = std::sqrt(ClosestPointsOfSegments(p0, p1, q0, q1, onP, onQ));
        float best = INFINITY;
        for (int i = 0; i <= 300; ++i) {
            const glm::vec3 p = p0 + (p1 - p0) * (i / 300.0f);
            // Sampling P alone is enough, as the nearest point on Q is computed directly for each
            // sample.
            best = std::min(best, glm::length(p - ClosestPointOnSegment(p, q0, q1)));
        }
        ASSERT_LE(found, best + 1e-3f) << "trial " << trial;
        // Ties the returned points to the returned distance. The points themselves are not fixed,
        // since parallel segments can have many nearest pairs.
        ASSERT_NEAR(glm::length(onP - onQ), found, 1e-4f);
    }
}

struct SphereCase {
    const char* name;
    WorldShape shape;
    glm::vec3 center;
    float radius;
    bool overlaps;
};

class SphereOverlapTest : public ::testing::TestWithParam<SphereCase> {};

TEST_P(SphereOverlapTest, MatchesTheExactDistance) {
    const SphereCase& c = GetParam();
    EXPECT_EQ(ShapeOverlapsSphere(c.shape, c.center, c.radius), c.overlaps);
    // A capsule with equal ends is a sphere, so the general test must agree with the sphere test,
    // in both argument orders.
    EXPECT_EQ(ShapesOverlap(c.shape, WorldShape::Capsule(c.center, c.center, c.radius)), c.overlaps);
    EXPECT_EQ(ShapesOverlap(WorldShape::Capsule(c.center, c.center, c.radius), c.shape), c.overlaps);
}

// Spans -1 to 1 on each axis. A sphere of radius 2 centred at z = 3 just touches its face, and
// touching counts as overlap.
const WorldShape kUnitBox = WorldShape::Box(glm::vec3(0.0f), glm::vec3(1.0f));
// Its side lies 1.4 - 0.5 = 0.9 from the probes at x = 1.4, between the radii 0.89 and 0.91. The
// point (0.7, 3, 0) is sqrt(0.49 + 1) = 1.22 from the upper end, just beyond 0.5 + 0.7 = 1.2.
const WorldShape kRod = WorldShape::Capsule(glm::vec3(0, -2, 0), glm::vec3(0, 2, 0), 0.5f);

// The box corner (1, 1, 1) lies sqrt(0.75) = 0.866 from (1.5, 1.5, 1.5).
INSTANTIATE_TEST_SUITE_P(
    Cases, SphereOverlapTest,
    ::testing::Values(SphereCase{"BoxCornerReached", kUnitBox, glm::vec3(1.5f), 0.87f, true},
                      SphereCase{"BoxCornerMissedThoughBoundsMeet", kUnitBox, glm::vec3(1.5f), 0.86f, false},
                      SphereCase{"BoxFaceTouched", kUnitBox, glm::vec3(0, 0, 3), 2.0f, true},
                      SphereCase{"CentreInsideBox", kUnitBox, glm::vec3(0.2f, -0.3f, 0.1f), 0.01f, true},
                      SphereCase{"RodSideReached", kRod, glm::vec3(1.4f, 1.0f, 0.0f), 0.91f, true},
                      SphereCase{"RodSideMissed", kRod, glm::vec3(1.4f, 1.0f, 0.0f), 0.89f, false},
                      SphereCase{"RodCapMissedBeyondItsEnd", kRod, glm::vec3(0.7f, 3.0f, 0.0f), 0.7f, false},
                      SphereCase{"RodCapReached", kRod, glm::vec3(0.0f, 3.0f, 0.0f), 0.51f, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ShapesTest, CapsuleAgainstBoxUsesTheWholeSegment) {
    // A lying capsule whose ends miss the box but whose middle passes just above it.
    const WorldShape lying = WorldShape::Capsule(glm::vec3(-5, 1.4f, 0), glm::vec3(5, 1.4f, 0), 0.5f);
    // The axis passes 0.4 above the box top, within the radius of 0.5, while both ends are 4 away
    // in x. Testing the ends alone would miss this.
    EXPECT_TRUE(ShapesOverlap(lying, kUnitBox));
    const WorldShape higher = WorldShape::Capsule(glm::vec3(-5, 1.6f, 0), glm::vec3(5, 1.6f, 0), 0.5f);
    // At 1.6 the gap of 0.6 exceeds the radius.
    EXPECT_FALSE(ShapesOverlap(higher, kUnitBox));
    // Crossing rods at right angles, 0.9 apart between their axes.
    const WorldShape across = WorldShape::Capsule(glm::vec3(-3, 0, 0.9f), glm::vec3(3, 0, 0.9f), 0.45f);
    // The radii add up to 0.95, more than the 0.9 between the axes; the thinner rod below brings
    // only 0.85.
    EXPECT_TRUE(ShapesOverlap(kRod, across));
    const WorldShape thinner = WorldShape::Capsule(glm::vec3(-3, 0, 0.9f), glm::vec3(3, 0, 0.9f), 0.35f);
    EXPECT_FALSE(ShapesOverlap(kRod, thinner));
}

TEST(ShapesTest, SeparationPushesACapsuleOutOfWhatItEntered) {
    // Resting 0.1 deep in the top of the box.
    Separation s = CapsuleSeparation(glm::vec3(0, 1.4f, 0), glm::vec3(0, 3, 0), 0.5f, kUnitBox);
    // The distance is signed: the lower end is 0.4 above the top, less the radius of 0.5. The
    // normal points the way the capsule has to move to get out.
    EXPECT_NEAR(s.distance, -0.1f, 1e-5f);
    EXPECT_NEAR(s.normal.y, 1.0f, 1e-5f);
    // Beside the box, 0.3 clear of its side.
    s = CapsuleSeparation(glm::vec3(1.8f, -0.5f, 0), glm::vec3(1.8f, 0.5f, 0), 0.5f, kUnitBox);
    EXPECT_NEAR(s.distance, 0.3f, 1e-5f);
    EXPECT_NEAR(s.normal.x, 1.0f, 1e-5f);
    // The core segment inside the box near its -z face leaves through that face.
    s = CapsuleSeparation(glm::vec3(0, -0.2f, -0.8f), glm::vec3(0, 0.2f, -0.8f), 0.5f, kUnitBox);
    // With the segment inside, the way out is added to the radius: 0.2 to the face at z = -1 plus
    // 0.5 gives a depth of 0.7.
    EXPECT_NEAR(s.distance, -0.7f, 1e-5f);
    EXPECT_NEAR(s.normal.z, -1.0f, 1e-5f);
    // Against another capsule, side by side.
    s = CapsuleSeparation(glm::vec3(0.8f, 0, 0), glm::vec3(0.8f, 1, 0), 0.5f, kRod);
    // Between capsules both radii count: 0.8 - 0.5 - 0.5 = -0.2.
    EXPECT_NEAR(s.distance, -0.2f, 1e-5f);
    EXPECT_NEAR(s.normal.x, 1.0f, 1e-5f);
}

}  // namespace
