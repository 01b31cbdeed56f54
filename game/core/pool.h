#pragma once
// Pool: the objects made from one template, named by the template's resource path. An object
// is free while its own active flag is off and in use while it is on; the list only grows,
// to the most objects ever in use at once. Objects destroyed elsewhere drop out of the list
// when the pool next walks it. A path that names no template makes no objects: GetObject
// then writes an error line and hands out nothing.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace Kavo::Pool {

class PoolManager;

class Pool {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    // Makes the "[Pool] {path}" root under the manager's root and initialSize parked clones.
    Pool(PoolManager& manager, std::string path, int initialSize);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Path() const { return m_path; }
    engine::GameObject* Root();

    // Lists and registers the object; its parent and active flag stay as they are.
    void AddObject(engine::GameObject& object);
    // The first free object in list order, activated; else a fresh clone, activated and
    // listed; nullptr when the path names no template.
    engine::GameObject* GetObject();
    // Parks the object under this pool's root, inactive, at local position zero.
    void RecoveryObject(engine::GameObject& object);
    // Parks every listed object, free or not.
    void RecoveryAllObjs();
    const Objects& GetObjs();

private:
    engine::GameObject* GetPoolObject();
    // A parked clone of the template, or nullptr when none is registered under the path.
    engine::GameObject* CloneTemplate();
    void ResetObject(engine::GameObject& object);
    void ForgetDestroyed();

    PoolManager& m_manager;
    engine::Ref<engine::GameObject> m_root;
    const std::string m_path;
    Objects m_pools;
};

}  // namespace Kavo::Pool
