/*
 * Operations that name a pool go through GetPool, which looks it up and makes it on a miss, so
 * callers need no setup step. m_pools owns the pools by name, while m_objMapPoolName leads from an
 * object's instance ID to a pool name, which is how RecoverObject finds the place to park an
 * object.
 */
#include "game/core/pool_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Kavo::Pool {

// Made at creation, and again should something have destroyed it.
engine::Transform& PoolManager::Root() {
    // A root awaiting destruction counts as gone, so no new pool is hung under an object about to
    // vanish.
    if (engine::Transform* root = m_root.Get(); root && !root->GetGameObject().IsDestroyPending()) return *root;
    engine::GameObject& object = GetGameObject().GetWorld().CreateGameObject("[PoolManager]");
    object.GetTransform().SetParent(&GetTransform(), true);
    m_root = engine::Ref<engine::Transform>(object.GetTransform());
    return object.GetTransform();
}

void PoolManager::InitPool(const std::string& poolName, int initialSize) {
    if (HasPool(poolName)) {
        engine::Log::Warning("[PoolManager] - Pool \"{0}\" already exists. Don't need to register it again.", poolName);
        return;
    }
    // Built before it is entered in the map, so HasPool still answers false while the initial
    // clones are made.
    auto pool = std::make_unique<Pool>(*this, poolName, initialSize);
    // A clone's hooks may have made the pool meanwhile; that one stays.
    const auto [slot, made] = m_pools.try_emplace(poolName, std::move(pool));
    // The raw pointer stays good when the map rehashes, because the map holds the pool through a
    // unique_ptr and no entry is erased here.
    if (made) m_poolOrder.push_back(slot->second.get());
}

Pool& PoolManager::GetPool(const std::string& poolName) {
    if (!HasPool(poolName)) {
        engine::Log::Warning("[PoolManager] - Pool \"{0}\" doesn't exist. Register a new \"{1}\" pool with initial size 1.",
                             poolName, poolName);
        InitPool(poolName, 1);
    }
    // InitPool leaves an entry under the name whichever way it ends, so at() finds one.
    return *m_pools.at(poolName);
}

engine::GameObject* PoolManager::GetObject(const std::string& poolName) { return GetPool(poolName).GetObject(); }

void PoolManager::SetObject(const std::string& poolName, engine::GameObject& object) {
    GetPool(poolName).RecoveryObject(object);
}

void PoolManager::RecoverObject(engine::GameObject& object) {
    const auto found = m_objMapPoolName.find(object.GetInstanceID());
    if (found == m_objMapPoolName.end()) {
        engine::Log::Error("this recovery obj = {0} doesn't register", object.ToString());
        return;
    }
    // RegisterObj does not check the name, so the pool may first be made here.
    GetPool(found->second).RecoveryObject(object);
}

void PoolManager::RecoverAllObjs(const std::string& poolName) { GetPool(poolName).RecoveryAllObjs(); }

void PoolManager::RecoverAllPools() {
    // By index: hooks of the parked objects may create pools.
    for (size_t i = 0; i < m_poolOrder.size(); ++i) m_poolOrder[i]->RecoveryAllObjs();
}

const Pool::Objects& PoolManager::GetAllObjs(const std::string& poolName) { return GetPool(poolName).GetObjs(); }

void PoolManager::RegisterObj(const std::string& poolName, const engine::GameObject& object) {
    m_objMapPoolName[object.GetInstanceID()] = poolName;
}

void PoolManager::AddObj(const std::string& poolName, engine::GameObject& object) {
    GetPool(poolName).AddObject(object);
}

}  // namespace Kavo::Pool
