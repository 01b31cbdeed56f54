// The game scene's sprite atlases are read once a world: every level after the first draws from
// the pages the first one read, where reading them again would decode and upload them anew.

#include "engine/core/world.h"
#include "game/level/main_game_mgr.h"
#include "game/scenes/game_content.h"
#include "game/ui/atlas_mgr.h"
#include "game/ui/consts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AtlasPagesTest, TheLevelsAfterTheFirstDrawFromThePagesTheFirstOneRead) {
    MainGameMgr::ResetProcessState();
    engine::WorldConfig config;
    config.assetsDir = COOKING_TEST_ASSETS;
    config.bakedDir = COOKING_TEST_BAKED;
    engine::World world(config);
    RegisterGameContent(world);
    world.LoadSceneNow(kBootScene);

    const auto pages = [&world] {
        world.LoadSceneNow(Consts::Scene::MainGame);
        EXPECT_EQ(world.FindObjectsOfType<AtlasMgr>().size(), 1u);
        const AtlasMgr& atlases = *world.FindObjectOfType<AtlasMgr>();
        std::vector<const engine::Texture2D*> found;
        for (const engine::SpriteAtlas* atlas :
             {&atlases.IngredientIconAtlas, &atlases.DishAtlas, &atlases.FlagAtlas, &atlases.RankIconAtlas}) {
            EXPECT_GT(atlas->SpriteCount(), 0);
            found.push_back(atlas->SpriteCount() > 0 ? atlas->Sprites().front().page.get() : nullptr);
        }
        return found;
    };
    const std::vector<const engine::Texture2D*> first = pages();
    for (const engine::Texture2D* page : first) EXPECT_NE(page, nullptr);
    EXPECT_EQ(pages(), first);
    EXPECT_EQ(pages(), first);
}

}  // namespace
