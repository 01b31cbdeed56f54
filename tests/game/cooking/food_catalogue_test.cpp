#include "game/cooking/food_manager.h"
#include "game/core/singleton.h"
#include "game/data/database_manager.h"
#include "game/ui/atlas_mgr.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/sprite_atlas.h"

#include "tests/game/cooking/table_world.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;

namespace {

using Keys = std::vector<std::string>;

// Two recipes that share nothing; "rec_burger" has dishes sharing key ingredients, one dish
// without key ingredients, one that names an ingredient the ingredient table lacks, and
// "rec_soup" names no recipe record.
const char* kCatalogueDishes = R"({
  "dish_big": {"name": "Big Burger", "recipeType": "rec_burger", "keyIngredient": "ing_bun;ing_patty;ing_cheese"},
  "dish_plain_soup": {"name": "Plain Soup", "recipeType": "rec_soup"},
  "dish_melt": {"name": "Melt", "recipeType": "rec_burger", "keyIngredient": "ing_cheese;ing_pickle;ing_bun"},
  "dish_nothing": {"name": "Nothing", "recipeType": "rec_burger", "keyIngredient": ""},
  "dish_ghost": {"name": "Ghost", "recipeType": "rec_burger", "keyIngredient": "ing_ghost;ing_patty"}
})";
const char* kCatalogueIngredients = R"({
  "ing_bun": {"name": "Bun"}, "ing_patty": {"name": "Patty"}, "ing_cheese": {"name": "Cheese"},
  "ing_pickle": {"name": "Pickle"}
})";
const char* kCatalogueRecipes = R"({"rec_burger": {"name": "Burger"}, "rec_cake": {"name": "Cake"}})";

class FoodCatalogueTest : public TableWorldTest {
protected:
    void SetUp() override { StartWorld(kCatalogueDishes, kCatalogueIngredients, kCatalogueRecipes); }

    FoodManager& BuiltCatalogue() {
        EXPECT_TRUE(Kavo::Singleton<Kavo::Database::DatabaseManager>::Instance().Initialize());
        FoodManager& food = Kavo::Singleton<FoodManager>::Instance();
        EXPECT_TRUE(food.Init());
        return food;
    }
};

TEST_F(FoodCatalogueTest, IngredientsOfARecipeAreDistinctInOrderOfFirstAppearance) {
    LogCapture capture;
    FoodManager& food = BuiltCatalogue();
    // No cross-table check: the unknown ingredient is indexed like any other.
    EXPECT_EQ(food.GetIngredientsByRecipeID("rec_burger"),
              (Keys{"ing_bun", "ing_patty", "ing_cheese", "ing_pickle", "ing_ghost"}));
    // A recipe whose only dish has no key ingredients has an entry, and it is empty.
    EXPECT_TRUE(food.GetIngredientsByRecipeID("rec_soup").empty());
    // A recipe without dishes has none.
    EXPECT_TRUE(food.GetIngredientsByRecipeID("rec_cake").empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    // Every dish of the recipe is indexed, so the random dish of a recipe reaches each of them.
    EXPECT_EQ(food.GetRandomDishByRecipe("rec_soup"), "dish_plain_soup");
    EXPECT_EQ(food.GetRandomDishByRecipe("rec_cake"), "");
}

TEST_F(FoodCatalogueTest, TheIngredientListIsACopyForTheCaller) {
    FoodManager& food = BuiltCatalogue();
    Keys first = food.GetIngredientsByRecipeID("rec_burger");
    const Keys second = food.GetIngredientsByRecipeID("rec_burger");
    std::reverse(first.begin(), first.end());
    first.push_back("ing_extra");
    EXPECT_EQ(second, (Keys{"ing_bun", "ing_patty", "ing_cheese", "ing_pickle", "ing_ghost"}));
    EXPECT_EQ(food.GetIngredientsByRecipeID("rec_burger"), second);
}

TEST_F(FoodCatalogueTest, InitFillsEveryDishsKeyIngredientList) {
    FoodManager& food = BuiltCatalogue();
    const auto melt = food.GetDishData("dish_melt");
    ASSERT_NE(melt, nullptr);
    EXPECT_EQ(melt->IngredientDatas, (Keys{"ing_cheese", "ing_pickle", "ing_bun"}));
    const auto soup = food.GetDishData("dish_plain_soup");
    ASSERT_NE(soup, nullptr);
    EXPECT_TRUE(soup->IngredientDatas.empty());
}

TEST_F(FoodCatalogueTest, NamesAndMissingRecordsWithTheirErrorLines) {
    FoodManager& food = BuiltCatalogue();
    struct Case {
        const char* what;
        std::string name;
        std::string expected;
        const char* error;  // nullptr: no log line
    };
    LogCapture capture;
    const Case cases[] = {
        {"dish", food.GetDishName("dish_melt"), "Melt", nullptr},
        {"ingredient", food.GetIngredientName("ing_patty"), "Patty", nullptr},
        {"recipe", food.GetRecipeName("rec_burger"), "Burger", nullptr},
        {"recipe without dishes", food.GetRecipeName("rec_cake"), "Cake", nullptr},
        {"empty dish key", food.GetDishName(""), "", "no this dish key =  can get data"},
        {"unknown ingredient", food.GetIngredientName("ing_ghost"), "", "no this ingredient key = ing_ghost can get data"},
        {"recipe without record", food.GetRecipeName("rec_soup"), "", "no this recipe key = rec_soup can get data"},
    };
    std::vector<std::string> expectedErrors;
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, c.expected) << c.what;
        if (c.error) expectedErrors.push_back(c.error);
    }
    {
        EXPECT_EQ(food.GetDishData("dish_none"), nullptr);
        expectedErrors.push_back("no this dish key = dish_none can get data");
    }
    std::vector<std::string> errors;
    for (const auto& entry : capture.Entries())
        if (entry.level == LogLevel::Error) errors.push_back(entry.message);
    EXPECT_EQ(errors, expectedErrors);
}

TEST_F(FoodCatalogueTest, DishPicturesComeFromTheScenesDishAtlasByDishKey) {
    FoodManager& food = BuiltCatalogue();
    LogCapture capture;
    // No atlas manager in the scene: no picture.
    EXPECT_EQ(food.GetDishImg("dish_melt"), nullptr);

    auto atlas = engine::SpriteAtlas::Parse(
        R"({"name": "DishAtlas", "sprites": [{"name": "dish_melt", "width": 64, "height": 64, "emoji": "🥪"}]})",
        "test");
    ASSERT_TRUE(atlas.has_value());
    AtlasMgr& atlases = world->CreateGameObject("AtlasMgr").AddComponent<AtlasMgr>();
    atlases.DishAtlas = *atlas;
    const engine::Sprite* melt = food.GetDishImg("dish_melt");
    ASSERT_NE(melt, nullptr);
    EXPECT_EQ(melt->name, "dish_melt");
    EXPECT_EQ(melt->emoji, "🥪");
    // A dish without a sprite, and a key without a dish, have no picture and no log line.
    EXPECT_EQ(food.GetDishImg("dish_big"), nullptr);
    EXPECT_EQ(food.GetDishImg("dish_none"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(FoodCatalogueTest, InitWithoutLoadedTablesFailsWithAnErrorLine) {
    LogCapture capture;
    EXPECT_FALSE(Kavo::Singleton<FoodManager>::Instance().Init());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "FoodManager: the dish, ingredient and recipe tables are not loaded"));
    // The lookups still answer, as missing records.
    EXPECT_EQ(Kavo::Singleton<FoodManager>::Instance().GetDishName("dish_melt"), "");
    EXPECT_TRUE(Kavo::Singleton<FoodManager>::Instance().GetIngredientsByRecipeID("rec_burger").empty());
}

}  // namespace
