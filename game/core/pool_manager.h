#pragma once
// PoolManager: the service that owns every pool, creates a pool on the first operation that
// names it, and maps each pooled object back to its pool so that it can be returned without
// the caller knowing where it came from. Pools and what they park survive scene loads.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/pool.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Kavo::Pool {

class PoolManager : public engine::Component {
public:
    // The "[PoolManager]" object under the service's own object: parent of every pool root.
    engine::Transform& Root();

    bool HasPool(const std::string& poolName) const { return m_pools.contains(poolName); }
    // Warns and changes nothing when the pool exists.
    void InitPool(const std::string& poolName, int initialSize);

    // Every operation below that names a pool creates it (with one object, and a warning)
    // when it does not exist yet.
    engine::GameObject* GetObject(const std::string& poolName);
    // Parks the object in the pool without listing or registering it.
    void SetObject(const std::string& poolName, engine::GameObject& object);
    // Returns the object to the pool it is registered with, or writes an error line.
    void RecoverObject(engine::GameObject& object);
    void RecoverAllObjs(const std::string& poolName);
    // Every pool, in the order the pools were created.
    void RecoverAllPools();
    const Pool::Objects& GetAllObjs(const std::string& poolName);
    // Maps the object to the pool, replacing an earlier mapping.
    void RegisterObj(const std::string& poolName, const engine::GameObject& object);
    void AddObj(const std::string& poolName, engine::GameObject& object);

    void Awake() override { Root(); }

private:
    Pool& GetPool(const std::string& poolName);

    engine::Ref<engine::Transform> m_root;
    std::unordered_map<std::string, std::unique_ptr<Pool>> m_pools;
    std::vector<Pool*> m_poolOrder;  // in creation order
    std::unordered_map<int, std::string> m_objMapPoolName;
};

}  // namespace Kavo::Pool
