#pragma once
// CharacterController: an upright capsule collider that moves its transform by a displacement,
// sliding along solid colliders and passing through triggers. A move is cut into sub-steps of
// at most half the radius, so it cannot pass through a thin wall; after each sub-step the
// capsule is pushed out of every solid it entered, along the contact normal, which keeps the
// part of the motion along the surface. There is no step offset: a ledge stops the character
// unless the push off its rounded bottom lifts it over; on a slope the push also leads down
// the slope, so a character stands still only on level ground.
//
// The flags tell what blocked the move: a contact whose normal points up by more than 30
// degrees is below, one pointing down by as much is above, the rest are sides. Solids within
// the skin width count as contacts without being pushed, unless the move draws away from them,
// so a character standing on a floor stays grounded while it walks.

#include "engine/physics/collider.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) { return (flags & flag) != CollisionFlags::None; }

class CharacterController : public Collider {
public:
    // The capsule: total height (caps included) along world up, radius, and the centre in
    // local space. The height scales with the transform's y scale, the radius with the larger
    // of its x and z scales; the transform's rotation does not tilt the capsule.
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);
    float SkinWidth() const { return m_skinWidth; }
    void SetSkinWidth(float skinWidth) { m_skinWidth = skinWidth; }

    // Moves the transform by `motion` with collisions. A controller that is not active and
    // enabled does not move and reports no flags.
    CollisionFlags Move(const glm::vec3& motion);
    // Whether the last move was blocked from below.
    bool IsGrounded() const { return HasFlag(m_collisionFlags, CollisionFlags::Below); }
    CollisionFlags Flags() const { return m_collisionFlags; }

protected:
    WorldShape ComputeShape(const glm::mat4& localToWorld) const override;

private:
    // Pushes the capsule at `center` out of the solids it entered; returns the contacts' flags.
    CollisionFlags Resolve(Physics& physics, glm::vec3& center, const glm::vec3& halfAxis, float radius,
                           const glm::vec3& motion);

    float m_radius = 0.5f;
    float m_height = 2.0f;
    float m_skinWidth = 0.01f;
    CollisionFlags m_collisionFlags = CollisionFlags::None;
    std::vector<Collider*> m_nearby;
};

}  // namespace engine
