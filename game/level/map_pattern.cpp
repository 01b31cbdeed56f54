#include "game/level/map_pattern.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/pool_manager.h"
#include "game/core/singleton.h"

void MapPattern::RecoverUnitsAndDestroy() {
    const engine::Transform& root = GetTransform();
    for (const engine::Ref<engine::GameObject>& listed : m_pooledUnits) {
        engine::GameObject* unit = listed.Get();
        // A unit that its pool took back and handed to someone else is no longer ours.
        if (unit && !unit->IsDestroyPending() && unit->GetTransform().IsChildOf(root))
            Kavo::Singleton<Kavo::Pool::PoolManager>::Instance().RecoverObject(*unit);
    }
    m_pooledUnits.clear();
    GetGameObject().GetWorld().Destroy(GetGameObject());
}
