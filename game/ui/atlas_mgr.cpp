/*
 * Finds the holder through the shared scene-instance lookup, caching nothing here.
 */
#include "game/ui/atlas_mgr.h"

#include "game/core/scene_instance.h"

AtlasMgr* AtlasMgr::Instance() { return Kavo::SceneInstance<AtlasMgr>::Get(); }
