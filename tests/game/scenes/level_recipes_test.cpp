// The recipe types a level draws from come from the recipe table, in its order.

#include "engine/core/world.h"
#include "game/level/main_game_mgr.h"
#include "game/scenes/game_content.h"
#include "game/scenes/level_recipes.h"
#include "game/ui/consts.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Checks which recipe types a level draws from, first against a made-up table and then against the
// shipped one. The first test writes a RecipeDatabase.json to a temporary folder and opens a world
// on it; the second loads the main game scene and compares its controller's list with
// LevelRecipeTypes().
TEST(LevelRecipesTest, ARecipeAddedToTheTableIsDrawnFromInTheTablesOrder) {
    const test_support::TempFolder folder("cooking-level-recipes");
    const fs::path& assets = folder.Path();
    std::ofstream(assets / "RecipeDatabase.json") << R"({
        "rec_soup": {"key": "rec_soup", "rarity": 1, "name": "Soup", "desc": "A new recipe."},
        "rec_cake": {"key": "rec_cake", "rarity": 2, "name": "Cake", "desc": "Sweet."},
        "rec_bread": {"key": "rec_bread", "rarity": 1, "name": "Bread", "desc": "Baked."}
    })";
    engine::WorldConfig config;
    config.assetsDir = assets;
    const engine::World world(config);
    // This is the order of the entries in the file; sorted by key, rec_bread would come first.
    EXPECT_EQ(LevelRecipeTypes(), (std::vector<std::string>{"rec_soup", "rec_cake", "rec_bread"}));
}

TEST(LevelRecipesTest, TheGameScenesControllerDrawsFromTheShippedTable) {
    MainGameMgr::ResetProcessState();
    engine::WorldConfig config;
    config.assetsDir = COOKING_TEST_ASSETS;
    engine::World world(config);
    RegisterGameContent(world);
    world.LoadSceneNow(Consts::Scene::MainGame);
    ASSERT_NE(MainGameMgr::Instance(), nullptr);
    const std::vector<std::string> shipped = LevelRecipeTypes();
    // Two empty lists would compare equal below, so an empty table has to fail here.
    EXPECT_FALSE(shipped.empty());
    EXPECT_EQ(MainGameMgr::Instance()->m_allLevelRecipeTypes, shipped);
}

}  // namespace
