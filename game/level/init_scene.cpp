#include "game/level/init_scene.h"

#include "engine/core/world.h"
#include "engine/platform/analytics.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/level/kavo_logo.h"
#include "game/level/load_scene_mgr.h"
#include "game/ui/consts.h"

void InitScene::Start() {
    engine::World::Current().GetAnalytics().Start();
    const auto loadGame = [] { Kavo::Singleton<LoadSceneMgr>::Instance().Load(Consts::Scene::MainGame, nullptr); };
    // A stored name: the player has been here before and knows the logo.
    if (m_logo)
        m_logo->Play(loadGame, Kavo::Singleton<PlayerDataMgr>::Instance().HasName());
    else
        loadGame();
}
