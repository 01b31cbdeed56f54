/*
 * Moves an upright capsule through solids in short steps. Move advances a local copy of the
 * centre, and Resolve corrects that copy after each step. The transform is written once, when all
 * steps are done. Flags gather over the whole move, so a contact met early still counts at the
 * end.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinSubstep = 0.01f;
constexpr int kMaxSubsteps = 4096;  // a longer move takes longer sub-steps
constexpr int kMaxPushPasses = 4;
constexpr float kFloorNormalY = 0.5f;  // cos 60 degrees

CollisionFlags Classify(const glm::vec3& normal) {
    if (normal.y > kFloorNormalY) return CollisionFlags::Below;
    if (normal.y < -kFloorNormalY) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

}  // namespace

void CharacterController::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    m_height = height;
    ShapeChanged();
}

WorldShape CharacterController::ComputeShape(const glm::mat4& localToWorld) const {
    const glm::vec3 scales = AxisScales(localToWorld);
    return WorldShape::CapsuleAlong(WorldCenter(localToWorld), glm::vec3(0.0f, 1.0f, 0.0f),
                                    std::abs(m_height) * scales.y, std::abs(m_radius) * std::max(scales.x, scales.z));
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    Physics* physics = AttachedPhysics();
    m_collisionFlags = CollisionFlags::None;
    const float length = glm::length(motion);
    // The flags are already cleared here, so a refused move also leaves the controller ungrounded.
    if (!physics || !std::isfinite(length)) return m_collisionFlags;

    Transform& transform = GetTransform();
    const glm::vec3 startPosition = transform.Position();
    const WorldShape shape = ComputeShape(transform.LocalToWorldMatrix());
    const glm::vec3 halfAxis = (shape.b - shape.a) * 0.5f;
    const glm::vec3 startCenter = shape.a + halfAxis;
    glm::vec3 center = startCenter;

    const float maxStep = std::max(shape.radius * 0.5f, kMinSubstep);
    // With radius 0.5 a step is at most 0.25, so a move of 1.1 takes 5 steps of 0.22. A zero move
    // still takes one, which refreshes the contacts.
    const int steps = std::clamp(static_cast<int>(std::ceil(length / maxStep)), 1, kMaxSubsteps);
    const glm::vec3 step = motion / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        center += step;
        m_collisionFlags |= Resolve(*physics, center, halfAxis, shape.radius, step);
    }
    // Adds the centre's displacement, not the centre itself, which may be offset from the
    // transform's position.
    transform.SetPosition(startPosition + (center - startCenter));
    SyncTransform();
    return m_collisionFlags;
}

CollisionFlags CharacterController::Resolve(Physics& physics, glm::vec3& center, const glm::vec3& halfAxis,
                                            float radius, const glm::vec3& motion) {
    CollisionFlags flags = CollisionFlags::None;
    // The search reaches past the radius by the skin width, to find solids that are near but not
    // entered.
    const float reach = radius + std::max(m_skinWidth, 0.0f);
    for (int pass = 0; pass < kMaxPushPasses; ++pass) {
        const Aabb box{glm::min(center - halfAxis, center + halfAxis) - glm::vec3(reach),
                       glm::max(center - halfAxis, center + halfAxis) + glm::vec3(reach)};
        m_nearby.clear();
        physics.CollectSolids(box, GetGameObject(), m_nearby);
        bool pushed = false;
        for (const Collider* other : m_nearby) {
            const Separation separation = CapsuleSeparation(center - halfAxis, center + halfAxis, radius, other->Shape());
            if (separation.distance >= m_skinWidth) continue;
            // Rising off a floor gives a positive dot product, so that contact is dropped; a zero
            // motion gives 0 and keeps it.
            if (separation.distance >= 0.0f && glm::dot(motion, separation.normal) > 0.0f) continue;
            flags |= Classify(separation.normal);
            if (separation.distance < 0.0f) {
                // The distance is negative here: -0.02 with an upward normal raises the centre by
                // 0.02.
                center -= separation.normal * separation.distance;
                pushed = true;
            }
        }
        // A push can lead into another solid, so passes repeat with a fresh search until one
        // pushes nothing or the limit is reached.
        if (!pushed) break;
    }
    return flags;
}

}  // namespace engine
