/*
 * Lends out clones of one template and takes them back under a hidden-away root object. An
 * object's own active flag is the only record of whether it is lent: GetObject switches on the
 * first inactive one, or clones another when none is free, and ResetObject switches it off again.
 * The list holds references, so destroyed objects are dropped from it before each search or walk.
 */
#include "game/core/pool.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/pool_manager.h"

#include <algorithm>

namespace Kavo::Pool {

Pool::Pool(PoolManager& manager, std::string path, int initialSize) : m_manager(manager), m_path(std::move(path)) {
    Root();
    for (int i = 0; i < initialSize; ++i) {
        engine::GameObject* clone = CloneTemplate();
        // Without a template no later pass would succeed either.
        if (!clone) break;
        AddObject(*clone);
    }
}

// Made again should something have destroyed it.
engine::GameObject* Pool::Root() {
    // An object awaiting destruction still resolves through the reference, but would take its new
    // children down with it.
    if (engine::GameObject* root = m_root.Get(); root && !root->IsDestroyPending()) return root;
    engine::GameObject& root = m_manager.GetGameObject().GetWorld().CreateGameObject("[Pool] " + m_path);
    root.GetTransform().SetParent(&m_manager.Root(), true);
    m_root = engine::Ref<engine::GameObject>(root);
    return &root;
}

void Pool::AddObject(engine::GameObject& object) {
    m_pools.emplace_back(object);
    m_manager.RegisterObj(m_path, object);
}

engine::GameObject* Pool::GetObject() {
    engine::GameObject* object = GetPoolObject();
    if (object) {
        object->SetActive(true);
        return object;
    }
    object = CloneTemplate();
    if (!object) {
        engine::Log::Error("[Pool] - no this template path = {0} can clone", m_path);
        return nullptr;
    }
    object->SetActive(true);
    AddObject(*object);
    return object;
}

void Pool::RecoveryObject(engine::GameObject& object) { ResetObject(object); }

void Pool::RecoveryAllObjs() {
    ForgetDestroyed();
    // By index: the objects' hooks may add to the list.
    for (size_t i = 0; i < m_pools.size(); ++i)
        if (engine::GameObject* object = m_pools[i].Get(); object && !object->IsDestroyPending()) ResetObject(*object);
}

// The reference is to the live list, which later calls may change; it includes inactive objects
// and those awaiting destruction.
const Pool::Objects& Pool::GetObjs() {
    ForgetDestroyed();
    return m_pools;
}

engine::GameObject* Pool::GetPoolObject() {
    ForgetDestroyed();
    for (const engine::Ref<engine::GameObject>& listed : m_pools) {
        // Not null here, since ForgetDestroyed has just dropped the dead references.
        engine::GameObject* object = listed.Get();
        if (!object->ActiveSelf() && !object->IsDestroyPending()) return object;
    }
    return nullptr;
}

engine::GameObject* Pool::CloneTemplate() {
    engine::World& world = m_manager.GetGameObject().GetWorld();
    if (!world.HasTemplate(m_path)) return nullptr;
    engine::GameObject* clone = world.Instantiate(m_path);
    // Leaves the clone inactive and unlisted; the caller adds it with AddObject.
    if (clone) ResetObject(*clone);
    return clone;
}

void Pool::ResetObject(engine::GameObject& object) {
    engine::Transform& transform = object.GetTransform();
    transform.SetParent(&Root()->GetTransform(), false);
    // Set after the parent, so the zero is relative to the pool's root.
    transform.SetLocalPosition(glm::vec3(0.0f));
    object.SetActive(false);
}

void Pool::ForgetDestroyed() {
    std::erase_if(m_pools, [](const engine::Ref<engine::GameObject>& listed) { return !listed; });
}

}  // namespace Kavo::Pool
