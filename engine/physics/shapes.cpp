/*
 * Builds world shapes and tests them by distance. A capsule is all points within its radius of a
 * core segment, so each test involving one finds the nearest points of the cores and compares
 * their distance with the summed radii. The overlap tests compare squared distances and need no
 * root, while CapsuleSeparation needs the real length for its gap and normal. Boxes are read
 * through their bounds alone.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kParallelEpsilon = 1e-12f;
constexpr float kNormalEpsilon = 1e-6f;

float LengthSquared(const glm::vec3& v) { return glm::dot(v, v); }

glm::vec3 ClampToBox(const glm::vec3& point, const Aabb& box) { return glm::clamp(point, box.min, box.max); }

// Half the derivative of the squared distance from a + t (b - a) to the box.
float HalfSlope(const glm::vec3& a, const glm::vec3& d, const Aabb& box, float t) {
    float slope = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float p = a[i] + t * d[i];
        if (p > box.max[i])
            slope += (p - box.max[i]) * d[i];
        else if (p < box.min[i])
            slope += (p - box.min[i]) * d[i];
    }
    return slope;
}

}  // namespace

// halfExtents must not be negative: Overlaps and ClampToBox rely on min not exceeding max.
WorldShape WorldShape::Box(const glm::vec3& center, const glm::vec3& halfExtents) {
    WorldShape shape;
    shape.kind = Kind::Box;
    shape.a = shape.b = center;
    shape.bounds = {center - halfExtents, center + halfExtents};
    return shape;
}

WorldShape WorldShape::Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
    WorldShape shape;
    shape.kind = Kind::Capsule;
    shape.a = a;
    shape.b = b;
    shape.radius = radius;
    shape.bounds = {glm::min(a, b) - glm::vec3(radius), glm::max(a, b) + glm::vec3(radius)};
    return shape;
}

WorldShape WorldShape::CapsuleAlong(const glm::vec3& center, const glm::vec3& axis, float height, float radius) {
    // The caps take one radius at each end: height 2 and radius 0.5 leave a half segment of 0.5.
    // Height 0.8 would leave -0.1 and is raised to 0, a sphere.
    const float half = std::max(0.0f, height * 0.5f - radius);
    return Capsule(center - axis * half, center + axis * half, radius);
}

glm::vec3 ClosestPointOnSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = b - a;
    const float lengthSquared = LengthSquared(d);
    // A segment without length has no direction to project on, and the division below would be by
    // zero.
    if (lengthSquared <= kParallelEpsilon) return a;
    return a + d * std::clamp(glm::dot(point - a, d) / lengthSquared, 0.0f, 1.0f);
}

// Minimises the distance over s on the first segment and t on the second: solves both as endless
// lines, clamps s, derives t from it, and solves s again if t had to be clamped. Segments of
// almost no length are treated as points first, as a and e serve as divisors.
float ClosestPointsOfSegments(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0, const glm::vec3& q1,
                              glm::vec3& onP, glm::vec3& onQ) {
    const glm::vec3 d1 = p1 - p0;
    const glm::vec3 d2 = q1 - q0;
    const glm::vec3 r = p0 - q0;
    const float a = LengthSquared(d1);
    const float e = LengthSquared(d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kParallelEpsilon && e <= kParallelEpsilon) {
        // two points
    } else if (a <= kParallelEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kParallelEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // The denominator vanishes for parallel segments, where s = 0 serves as a start and t
            // follows from it. The limit scales with a * e, so it does not depend on the segments'
            // lengths.
            s = denominator > kParallelEpsilon * a * e ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // The nearest point is now an end of the second segment, so s must be solved for that
            // end. For (0,0,0)-(4,0,0) and (1,1,0)-(3,3,0), s = 0 gives t = -0.5; t becomes 0 and
            // s becomes 4 / 16 = 0.25, the point (1,0,0).
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    onP = p0 + d1 * s;
    onQ = q0 + d2 * t;
    return LengthSquared(onP - onQ);
}

float SegmentParameterNearestBox(const glm::vec3& a, const glm::vec3& b, const Aabb& box) {
    // The squared distance along the segment is convex and piecewise quadratic, so its slope is
    // piecewise linear and rising: find where it crosses zero between the breakpoints at which
    // the segment crosses a face plane.
    const glm::vec3 d = b - a;
    // Two ends plus two face planes on each of three axes make eight at most.
    std::array<float, 8> breaks{};
    size_t count = 0;
    breaks[count++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to these planes never crosses them, and dividing by d[i] would fail.
        if (d[i] == 0.0f) continue;
        for (const float plane : {box.min[i], box.max[i]}) {
            const float t = (plane - a[i]) / d[i];
            if (t > 0.0f && t < 1.0f) breaks[count++] = t;
        }
    }
    breaks[count++] = 1.0f;
    for (size_t i = 1; i < count; ++i)  // insertion sort: at most eight values
        for (size_t j = i; j > 0 && breaks[j] < breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
    float previousT = breaks[0];
    float previousSlope = HalfSlope(a, d, box, previousT);
    // The slope only rises, so if it is not negative at the start, no later point is nearer.
    if (previousSlope >= 0.0f) return previousT;
    for (size_t k = 1; k < count; ++k) {
        const float t = breaks[k];
        const float slope = HalfSlope(a, d, box, t);
        // The slopes have opposite signs or the new one is zero, so the divisor is positive. For
        // the unit box and (-2,1,0.5)-(2,3,0.5) the slope goes from -8 at t = 0 to 2 at t = 0.5,
        // which gives t = 0.5 * 8 / 10 = 0.4.
        if (slope >= 0.0f) return previousT + (t - previousT) * (-previousSlope / (slope - previousSlope));
        previousT = t;
        previousSlope = slope;
    }
    // The distance still falls at the last breakpoint, so the far end is nearest.
    return 1.0f;
}

bool ShapeOverlapsSphere(const WorldShape& shape, const glm::vec3& center, float radius) {
    if (shape.kind == WorldShape::Kind::Box)
        return LengthSquared(center - ClampToBox(center, shape.bounds)) <= radius * radius;
    const float reach = radius + shape.radius;
    return LengthSquared(center - ClosestPointOnSegment(center, shape.a, shape.b)) <= reach * reach;
}

bool ShapesOverlap(const WorldShape& first, const WorldShape& second) {
    const bool firstIsBox = first.kind == WorldShape::Kind::Box;
    const bool secondIsBox = second.kind == WorldShape::Kind::Box;
    if (firstIsBox && secondIsBox) return first.bounds.Overlaps(second.bounds);
    if (firstIsBox || secondIsBox) {
        const WorldShape& box = firstIsBox ? first : second;
        const WorldShape& capsule = firstIsBox ? second : first;
        const float t = SegmentParameterNearestBox(capsule.a, capsule.b, box.bounds);
        const glm::vec3 point = capsule.a + (capsule.b - capsule.a) * t;
        return LengthSquared(point - ClampToBox(point, box.bounds)) <= capsule.radius * capsule.radius;
    }
    glm::vec3 onFirst;
    glm::vec3 onSecond;
    const float reach = first.radius + second.radius;
    return ClosestPointsOfSegments(first.a, first.b, second.a, second.b, onFirst, onSecond) <= reach * reach;
}

Separation CapsuleSeparation(const glm::vec3& a, const glm::vec3& b, float radius, const WorldShape& other) {
    Separation result;
    if (other.kind == WorldShape::Kind::Capsule) {
        glm::vec3 onSelf;
        glm::vec3 onOther;
        const float distance = std::sqrt(ClosestPointsOfSegments(a, b, other.a, other.b, onSelf, onOther));
        // Where the cores meet there is no direction to take, and the normal keeps its default,
        // straight up.
        if (distance > kNormalEpsilon) result.normal = (onSelf - onOther) / distance;
        result.distance = distance - radius - other.radius;
        return result;
    }
    const Aabb& box = other.bounds;
    const float t = SegmentParameterNearestBox(a, b, box);
    const glm::vec3 point = a + (b - a) * t;
    const glm::vec3 away = point - ClampToBox(point, box);
    const float distance = glm::length(away);
    if (distance > kNormalEpsilon) {
        result.normal = away / distance;
        result.distance = distance - radius;
        return result;
    }
    // The core segment touches the box: push it out through the nearest face.
    const glm::vec3 low = glm::min(a, b);
    const glm::vec3 high = glm::max(a, b);
    float best = INFINITY;
    for (int i = 0; i < 3; ++i) {
        // outUp is the move along the positive axis that lifts the segment's lowest point to the
        // upper face, outDown the reverse. On a tie the first one tested wins, so x goes before y
        // and up before down.
        const float outUp = box.max[i] - low[i];
        const float outDown = high[i] - box.min[i];
        if (outUp < best) {
            best = outUp;
            result.normal = glm::vec3(0.0f);
            result.normal[i] = 1.0f;
        }
        if (outDown < best) {
            best = outDown;
            result.normal = glm::vec3(0.0f);
            result.normal[i] = -1.0f;
        }
    }
    // The radius must clear the face too. In a box from 0 to 2, a sphere of radius 0.5 at (1, 1.8,
    // 1) has best = 0.2 upwards, so the distance is -0.7, and moving up 0.7 puts its underside at
    // 2.
    result.distance = -best - radius;
    return result;
}

}  // namespace engine
