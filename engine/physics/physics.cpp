/*
 * Keeps a Proxy for each registered collider, indexed by the id the grid gave it, so that searches
 * read shape, owner and trigger flag in one place. Shape and trigger changes set the proxy's moved
 * flag. Step syncs the transforms, has FindContacts rebuild the sorted contact list from that
 * flag, and then runs the handlers for pairs absent from the previous list. Sphere queries take
 * candidates from the grid and test their exact shapes, sharing m_found as their buffer.
 */
#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// Puts the smaller id in the upper half, so a pair has one key whichever collider finds it: (7, 3)
// and (3, 7) both give 3 << 32 | 7. Ids must not be negative.
uint64_t PairKey(int a, int b) {
    const auto low = static_cast<uint64_t>(std::min(a, b));
    const auto high = static_cast<uint64_t>(std::max(a, b));
    return low << 32 | high;
}
int FirstOf(uint64_t key) { return static_cast<int>(key >> 32); }
int SecondOf(uint64_t key) { return static_cast<int>(key & 0xFFFFFFFFu); }

Aabb SphereBounds(const glm::vec3& center, float radius) { return {center - glm::vec3(radius), center + glm::vec3(radius)}; }

// Still part of the scene: registered, and neither it nor an object above it is being destroyed.
bool Standing(const Collider* collider) {
    if (!collider || !collider->IsRegistered() || collider->IsDestroyPending()) return false;
    for (const Transform* t = &collider->GetTransform(); t; t = t->Parent())
        if (t->GetGameObject().IsDestroyPending()) return false;
    return true;
}

}  // namespace

Physics::Physics(float cellSize) : m_grid(cellSize) {}

Physics::~Physics() {
    // Colliders may outlive the physics; with m_physics null their destructor and setters no
    // longer call into it.
    for (const Proxy& proxy : m_proxies)
        if (proxy.collider) {
            proxy.collider->m_physics = nullptr;
            proxy.collider->m_proxy = -1;
        }
}

// ---------------------------------------------------------------- registration

void Physics::Add(Collider& collider) {
    collider.m_shape = collider.ComputeShape(collider.GetTransform().LocalToWorldMatrix());
    const int id = m_grid.Insert(collider.m_shape.bounds);
    if (static_cast<size_t>(id) >= m_proxies.size()) m_proxies.resize(static_cast<size_t>(id) + 1);
    Proxy& proxy = m_proxies[static_cast<size_t>(id)];
    // The grid reuses freed ids, so the slot may have served another collider. The reset also sets
    // moved, which makes the next contact search test the newcomer.
    proxy = Proxy{};
    proxy.collider = &collider;
    proxy.owner = &collider.GetGameObject();
    proxy.shape = collider.m_shape;
    proxy.trigger = collider.IsTrigger();
    collider.m_physics = this;
    collider.m_proxy = id;
}

void Physics::Remove(Collider& collider) {
    const int id = collider.m_proxy;
    m_grid.Remove(id);
    m_proxies[static_cast<size_t>(id)] = Proxy{};
    // Pairs left here would pass to the next collider that is given this id. Erasing keeps the
    // rest sorted, as FindContacts needs.
    std::erase_if(m_contacts, [id](uint64_t key) { return FirstOf(key) == id || SecondOf(key) == id; });
    collider.m_physics = nullptr;
    collider.m_proxy = -1;
}

void Physics::Update(Collider& collider) {
    collider.m_shape = collider.ComputeShape(collider.GetTransform().LocalToWorldMatrix());
    Proxy& proxy = m_proxies[static_cast<size_t>(collider.m_proxy)];
    // An equal shape leaves moved alone, so the collider's contacts keep their state and the grid
    // is not touched. The collider must be registered, since m_proxy is -1 otherwise.
    if (proxy.shape == collider.m_shape) return;
    proxy.shape = collider.m_shape;
    proxy.moved = true;
    m_grid.Move(collider.m_proxy, collider.m_shape.bounds);
}

void Physics::TriggerChanged(const Collider& collider) {
    Proxy& proxy = m_proxies[static_cast<size_t>(collider.m_proxy)];
    proxy.trigger = collider.IsTrigger();
    // Set although the shape is the same, so that the next search tests its pairs again: a solid
    // turned trigger can gain contacts with solids it already touches.
    proxy.moved = true;
}

void Physics::Sync(Proxy& proxy) {
    const Transform& transform = proxy.collider->GetTransform();
    if (transform.Parent()) {
        // Under a parent the local placement does not tell the world one, so the shape is computed
        // at every sync. Dropping the stored placement keeps it from being compared after the
        // transform loses its parent.
        proxy.placed = false;
    } else {
        const Placement placement{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
        const bool unchanged = proxy.placed && placement == proxy.placement;
        proxy.placement = placement;
        proxy.placed = true;
        if (unchanged) return;
    }
    Update(*proxy.collider);
}

void Physics::SyncTransforms() {
    for (Proxy& proxy : m_proxies)
        if (proxy.collider) Sync(proxy);
}

// The layer is read last, from the object itself, as it may have changed since the last step.
bool Physics::Matches(const Proxy& proxy, LayerMask layerMask, QueryTriggers triggers) const {
    if (triggers == QueryTriggers::Ignore && proxy.trigger) return false;
    return (LayerToMask(proxy.owner->Layer()) & layerMask) != 0;
}

// ---------------------------------------------------------------- queries

bool Physics::CheckSphere(const glm::vec3& center, float radius, LayerMask layerMask, QueryTriggers triggers) {
    // Written this way round to reject NaN as well as negative radii, which squaring in the
    // overlap test would turn positive.
    if (!(radius >= 0.0f)) return false;
    bool hit = false;
    m_grid.Query(SphereBounds(center, radius), [&](int id) {
        const Proxy& proxy = m_proxies[static_cast<size_t>(id)];
        // Each visit overwrites hit, so the result depends on the query ending as soon as the
        // callback returns false.
        hit = ShapeOverlapsSphere(proxy.shape, center, radius) && Matches(proxy, layerMask, triggers);
        return !hit;
    });
    return hit;
}

void Physics::GatherSphere(const glm::vec3& center, float radius, LayerMask layerMask, QueryTriggers triggers) {
    m_found.clear();
    if (!(radius >= 0.0f)) return;
    m_grid.Query(SphereBounds(center, radius), [&](int id) {
        const Proxy& proxy = m_proxies[static_cast<size_t>(id)];
        if (ShapeOverlapsSphere(proxy.shape, center, radius) && Matches(proxy, layerMask, triggers))
            m_found.push_back(proxy.collider);
        return true;
    });
    std::sort(m_found.begin(), m_found.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask layerMask,
                                              QueryTriggers triggers) {
    GatherSphere(center, radius, layerMask, triggers);
    return m_found;
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                                   LayerMask layerMask, QueryTriggers triggers) {
    GatherSphere(center, radius, layerMask, triggers);
    const size_t count = std::min(results.size(), m_found.size());
    std::copy_n(m_found.begin(), count, results.begin());
    return static_cast<int>(count);
}

void Physics::CollectSolids(const Aabb& box, const GameObject& self, std::vector<Collider*>& out) {
    m_grid.Query(box, [&](int id) {
        const Proxy& proxy = m_proxies[static_cast<size_t>(id)];
        // Tests no exact shape and does not sort; out is appended to, not cleared.
        if (!proxy.trigger && proxy.owner != &self) out.push_back(proxy.collider);
        return true;
    });
}

// ---------------------------------------------------------------- the step

void Physics::Step(float fixedDeltaTime) {
    (void)fixedDeltaTime;
    SyncTransforms();
    FindContacts();
    // Deliveries hold Refs instead of ids, because handlers may enable or disable colliders and so
    // change m_proxies and m_contacts during this loop.
    for (const Delivery& delivery : m_deliveries) Deliver(delivery);
    m_deliveries.clear();
}

void Physics::FindContacts() {
    // A pair of colliders that both kept their shape keeps its state.
    m_nextContacts.clear();
    for (const uint64_t key : m_contacts)
        if (!m_proxies[static_cast<size_t>(FirstOf(key))].moved && !m_proxies[static_cast<size_t>(SecondOf(key))].moved)
            m_nextContacts.push_back(key);
    // The pairs of every collider that moved are tested again.
    for (size_t index = 0; index < m_proxies.size(); ++index) {
        const Proxy& mover = m_proxies[index];
        if (!mover.collider || !mover.moved) continue;
        const int self = static_cast<int>(index);
        m_grid.Query(mover.shape.bounds, [&](int id) {
            const Proxy& other = m_proxies[static_cast<size_t>(id)];
            if (id == self || other.owner == mover.owner || !(mover.trigger || other.trigger)) return true;
            // When both moved, only the lower id records the pair: with 3 and 7 moved, the search
            // of 3 adds it and that of 7 skips it. If only 7 moved, 7 adds it. Pairs kept above
            // have no moved member, so they cannot come up twice.
            if (other.moved && id < self) return true;  // found from the other's side
            if (ShapesOverlap(mover.shape, other.shape)) m_nextContacts.push_back(PairKey(self, id));
            return true;
        });
    }
    // Cleared only after all searches, since each of them also reads the other collider's flag.
    for (Proxy& proxy : m_proxies) proxy.moved = false;
    std::sort(m_nextContacts.begin(), m_nextContacts.end());
    m_entered.clear();
    // Both lists must be sorted. With old contacts {A, B} and new ones {B, C}, only C is entered;
    // A ends without a callback.
    std::set_difference(m_nextContacts.begin(), m_nextContacts.end(), m_contacts.begin(), m_contacts.end(),
                        std::back_inserter(m_entered));
    // Swapped before any handler runs, so Remove erases the pairs of a collider disabled by a
    // handler from the current list.
    m_contacts.swap(m_nextContacts);
    for (const uint64_t key : m_entered)
        m_deliveries.push_back({m_proxies[static_cast<size_t>(FirstOf(key))].collider,
                                m_proxies[static_cast<size_t>(SecondOf(key))].collider});
}

void Physics::Deliver(const Delivery& delivery) {
    if (!Standing(delivery.first.Get()) || !Standing(delivery.second.Get())) return;
    DeliverTo(*delivery.first, delivery.second);
    DeliverTo(*delivery.second, delivery.first);
}

void Physics::DeliverTo(const Collider& receiver, const Ref<Collider>& other) {
    const GameObject& object = receiver.GetGameObject();
    // Components that handlers add meanwhile are not told.
    const size_t count = object.Components().size();
    // The current size and the other collider are checked on every pass, since a handler may
    // shrink the component list or destroy that collider.
    for (size_t i = 0; i < count && i < object.Components().size() && other; ++i) {
        Component& component = *object.Components()[i];
        if (component.IsDestroyPending() || !component.IsActiveAndEnabled()) continue;
        component.OnTriggerEnter(*other);
    }
}

}  // namespace engine
