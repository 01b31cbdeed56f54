#include "game/level/load_scene_mgr.h"

#include "engine/core/world.h"
#include "game/level/loading_transition_mgr.h"

namespace {
constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kFadeTime = 0.6f;
}  // namespace

void LoadSceneMgr::Load(const std::string& sceneName, std::function<void()> finishCb) {
    const auto load = [sceneName, finishCb] {
        if (finishCb) finishCb();
        engine::World::Current().LoadScene(sceneName);
        if (LoadingTransitionMgr* overlay = LoadingTransitionMgr::Instance())
            overlay->PlayFadeOut(kBlack, kFadeTime, nullptr);
    };
    LoadingTransitionMgr* overlay = LoadingTransitionMgr::Instance();
    if (overlay)
        overlay->PlayFadeIn(kBlack, kFadeTime, load);
    else
        load();
}
