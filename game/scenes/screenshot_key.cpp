/*
 * Creates a lasting object that carries the screenshot component; each call makes another, so one
 * call per run is enough.
 */
#include "game/scenes/screenshot_key.h"

#include "engine/core/game_object.h"
#include "game/util/screenshot_mgr.h"

void AddScreenShotKey(engine::World& world) {
    engine::World::BuildScope build(world);
    engine::GameObject& object = world.CreateGameObject("[ScreenShotMgr]");
    world.DontDestroyOnLoad(object);
    object.AddComponent<ScreenShotMgr>().SpecialFolderPath = SpecialFolder::MyPictures;
}
