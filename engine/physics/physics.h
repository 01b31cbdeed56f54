#pragma once
// Physics: the colliders of one world in a spatial grid, sphere queries against layer masks,
// and trigger contacts. Each fixed step (after FixedUpdate) it takes every collider's placement
// from its transform and finds the pairs that touch now and did not at the previous step, where
// at least one of the two is a trigger; only pairs with a collider that moved or changed are
// tested again. It delivers OnTriggerEnter to every active and enabled component of both
// objects, each getting the other's collider. Two colliders on one object never pair. All
// pairs are found before any handler runs; a pair whose collider an earlier handler of the same
// step destroyed, disabled or deactivated is skipped. A collider that leaves the physics drops
// its contacts without callbacks, so entering again is a new entry.
//
// Queries see colliders where the last step (or a registration, shape change, SyncTransform
// or character controller move) placed them. They return colliders in creation order.

#include "engine/core/ref.h"
#include "engine/physics/shapes.h"
#include "engine/physics/spatial_grid.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Collider;
class GameObject;

// One bit per layer: bit n selects GameObject::Layer() n.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerToMask(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0; }

// Whether sphere queries find triggers as well as solid colliders (they do by default, so a
// count gate's neighbourhood search finds countable objects whatever their colliders are).
enum class QueryTriggers { Collide, Ignore };

class Physics {
public:
    static constexpr float kDefaultCellSize = 4.0f;

    explicit Physics(float cellSize = kDefaultCellSize);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // One fixed step: places every collider, then finds and delivers new trigger contacts.
    void Step(float fixedDeltaTime);
    // Places every collider where its transform is now.
    void SyncTransforms();

    // Whether any collider on the mask's layers touches the sphere.
    bool CheckSphere(const glm::vec3& center, float radius, LayerMask layerMask = kAllLayers,
                     QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider on the mask's layers that touches the sphere.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);
    // The same without allocating: fills `results` with the first of them and returns how many
    // it wrote.
    int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                              LayerMask layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);

    // Appends the solid colliders whose bounds touch the box, except those on `self`.
    void CollectSolids(const Aabb& box, const GameObject& self, std::vector<Collider*>& out);

    int ColliderCount() const { return m_grid.Count(); }
    // Trigger contacts found at the last step and still standing.
    int ContactCount() const { return static_cast<int>(m_contacts.size()); }
    float CellSize() const { return m_grid.CellSize(); }

private:
    friend class Collider;

    // The local placement of a transform without parent, which is then its world placement.
    struct Placement {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        bool operator==(const Placement&) const = default;
    };
    // What the step and the queries read of a collider, kept together for the grid's ids.
    struct Proxy {
        Collider* collider = nullptr;  // null while the id is free
        const GameObject* owner = nullptr;
        WorldShape shape;
        bool trigger = false;
        bool moved = true;  // its shape or kind changed since the last contact search
        bool placed = false;  // `placement` holds the root transform's placement of `shape`
        Placement placement;
    };
    struct Delivery {
        Ref<Collider> first;
        Ref<Collider> second;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Update(Collider& collider);
    // Update, skipped for a transform without parent whose placement did not change.
    void Sync(Proxy& proxy);
    void TriggerChanged(const Collider& collider);
    bool Matches(const Proxy& proxy, LayerMask layerMask, QueryTriggers triggers) const;

    // Fills m_found with the matching colliders in creation order.
    void GatherSphere(const glm::vec3& center, float radius, LayerMask layerMask, QueryTriggers triggers);
    void FindContacts();
    void Deliver(const Delivery& delivery);
    static void DeliverTo(const Collider& receiver, const Ref<Collider>& other);

    SpatialGrid m_grid;
    std::vector<Proxy> m_proxies;  // by grid id
    std::vector<uint64_t> m_contacts;    // sorted pair keys of the last step
    std::vector<uint64_t> m_nextContacts;
    std::vector<uint64_t> m_entered;
    std::vector<Delivery> m_deliveries;
    std::vector<Collider*> m_found;
};

}  // namespace engine
