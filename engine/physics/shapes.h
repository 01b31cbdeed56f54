#pragma once
// World-space collision shapes and their exact tests. A box is axis aligned; a sphere is a
// capsule whose segment has zero length. Touching counts as overlapping.

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
    }
    bool operator==(const Aabb&) const = default;
};

struct WorldShape {
    enum class Kind : uint8_t { Box, Capsule };

    Kind kind = Kind::Box;
    glm::vec3 a{0.0f};   // capsule: one end of the core segment
    glm::vec3 b{0.0f};   // capsule: the other end
    float radius = 0.0f;  // capsule only
    Aabb bounds;          // the box itself, or the capsule's bounds

    bool operator==(const WorldShape&) const = default;

    static WorldShape Box(const glm::vec3& center, const glm::vec3& halfExtents);
    static WorldShape Capsule(const glm::vec3& a, const glm::vec3& b, float radius);
    // A capsule of total length `height` (caps included) along the unit `axis`; a height below
    // twice the radius gives a sphere.
    static WorldShape CapsuleAlong(const glm::vec3& center, const glm::vec3& axis, float height, float radius);
};

bool ShapesOverlap(const WorldShape& first, const WorldShape& second);
bool ShapeOverlapsSphere(const WorldShape& shape, const glm::vec3& center, float radius);

glm::vec3 ClosestPointOnSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b);
// The closest points of segments p0-p1 and q0-q1; returns their squared distance.
float ClosestPointsOfSegments(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0, const glm::vec3& q1,
                              glm::vec3& onP, glm::vec3& onQ);
// The parameter t in [0, 1] of the point of segment a-b nearest to the box (one of them when
// the segment enters the box).
float SegmentParameterNearestBox(const glm::vec3& a, const glm::vec3& b, const Aabb& box);

// How far a capsule stands from a shape: the gap between their surfaces (negative when they
// overlap, minus the depth of the push that separates them) and the unit normal along which
// the capsule moves away.
struct Separation {
    float distance = 0.0f;
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};
Separation CapsuleSeparation(const glm::vec3& a, const glm::vec3& b, float radius, const WorldShape& other);

}  // namespace engine
