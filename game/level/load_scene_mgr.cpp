/*
 * Runs finishCb, then the scene load, then the overlay's fade-out, in one closure that the overlay
 * calls once the screen is covered, or that runs at once without an overlay.
 */
#include "game/level/load_scene_mgr.h"

#include "engine/core/world.h"
#include "game/level/loading_transition_mgr.h"

void LoadSceneMgr::Load(const std::string& sceneName, std::function<void()> finishCb) {
    const auto load = [sceneName, finishCb] {
        if (finishCb) finishCb();
        engine::World::Current().LoadScene(sceneName);
        if (LoadingTransitionMgr* overlay = LoadingTransitionMgr::Instance())
            overlay->PlaySceneFadeOut();
    };
    LoadingTransitionMgr* overlay = LoadingTransitionMgr::Instance();
    if (overlay)
        overlay->PlaySceneFadeIn(load);
    else
        load();
}
