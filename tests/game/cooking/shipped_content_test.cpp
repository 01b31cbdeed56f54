// The tables and atlases the game ships: they load cleanly and make a fair game.

#include "game/cooking/food_manager.h"
#include "game/core/singleton.h"
#include "game/data/content_check.h"
#include "game/data/database_manager.h"
#include "game/scenes/level_recipes.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/sprite_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Kavo::Database::DatabaseManager;
using Kavo::Database::DishDatabase;
using Kavo::Database::IngredientDatabase;
using Kavo::Database::RecipeDatabase;
using engine::LogCapture;
using engine::LogLevel;

namespace {

using Keys = std::vector<std::string>;

// Loads the shipped tables anew for each test and keeps handles to them, so tests can compare the
// raw records with what FoodManager answers.
class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WorldConfig config;
        config.assetsDir = COOKING_TEST_ASSETS;
        world = std::make_unique<engine::World>(config);
        ASSERT_TRUE(Kavo::Singleton<DatabaseManager>::Instance().Initialize());
        food = &Kavo::Singleton<FoodManager>::Instance();
        // Init fails when the tables are not loaded, so it has to follow Initialize.
        ASSERT_TRUE(food->Init());
        const DatabaseManager& databases = Kavo::Singleton<DatabaseManager>::Instance();
        dishes = databases.GetDatabase<DishDatabase>();
        ingredients = databases.GetDatabase<IngredientDatabase>();
        recipes = databases.GetDatabase<RecipeDatabase>();
        recipeTypes = LevelRecipeTypes();
        // An empty list would let the loops over recipe types pass without checking anything, so
        // the set-up stops here.
        ASSERT_FALSE(recipeTypes.empty());
    }

    // The dish keys of each recipe type, in table order.
    std::map<std::string, Keys> DishesByRecipe() const {
        // A recipe type without dishes gets no entry. Any list that is present holds at least one
        // key, which makes front() valid for it.
        std::map<std::string, Keys> byRecipe;
        for (const auto& [key, dish] : dishes->GetAllData()) byRecipe[dish->recipeType].push_back(key);
        return byRecipe;
    }

    // Gives the recipe types a failed level may fall back to, in their original order, for the
    // last argument of GetResultDish in normal mode.
    Keys OthersThan(const std::string& recipe) const {
        Keys others;
        std::copy_if(recipeTypes.begin(), recipeTypes.end(), std::back_inserter(others),
                     [&recipe](const std::string& r) { return r != recipe; });
        return others;
    }

    std::unique_ptr<engine::World> world;
    // Not owned: it points at the singleton's instance.
    FoodManager* food = nullptr;
    std::shared_ptr<DishDatabase> dishes;
    std::shared_ptr<IngredientDatabase> ingredients;
    std::shared_ptr<RecipeDatabase> recipes;
    Keys recipeTypes;  // the types a level draws from, read from the shipped recipe table
};

// Uses no fixture, because the fixture's SetUp would load the tables before a LogCapture in the
// test body could record their lines.
TEST(ShippedTablesTest, LoadAndIndexWithoutOneErrorLine) {
    engine::WorldConfig config;
    config.assetsDir = COOKING_TEST_ASSETS;
    engine::World world(config);
    LogCapture capture;
    ASSERT_TRUE(Kavo::Singleton<DatabaseManager>::Instance().Initialize());
    EXPECT_TRUE(Kavo::Database::CheckTablesAgree(Kavo::Singleton<DatabaseManager>::Instance()));
    FoodManager& food = Kavo::Singleton<FoodManager>::Instance();
    ASSERT_TRUE(food.Init());
    // The name lookups log an error for a missing record, so these loops also feed the log counts
    // at the end.
    for (const std::string& recipe : LevelRecipeTypes()) {
        EXPECT_FALSE(food.GetRecipeName(recipe).empty()) << recipe;
        for (const std::string& ingredient : food.GetIngredientsByRecipeID(recipe))
            EXPECT_FALSE(food.GetIngredientName(ingredient).empty()) << ingredient;
    }
    for (const auto& [key, dish] : Kavo::Singleton<DatabaseManager>::Instance().GetDatabase<DishDatabase>()->GetAllData())
        EXPECT_FALSE(food.GetDishName(key).empty()) << key;
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_EQ(capture.Count(LogLevel::Exception), 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
}

TEST_F(ShippedContentTest, EveryRecipeTypeHasANameAndEveryDishBelongsToOne) {
    for (const std::string& recipe : recipeTypes) EXPECT_FALSE(recipes->GetData(recipe)->name.empty()) << recipe;
    // Checks the opposite direction from the loop above: a mistyped recipe type in the dish table
    // is reported under the dish's key.
    for (const auto& [key, dish] : dishes->GetAllData())
        EXPECT_NE(std::find(recipeTypes.begin(), recipeTypes.end(), dish->recipeType), recipeTypes.end()) << key;
}

TEST_F(ShippedContentTest, EachRecipeHasFourToSixOwnKeyIngredientsAndAtLeastThreeDishes) {
    // Maps each key ingredient to the first recipe seen using it. Ingredients must not be shared,
    // so that a stray pickup points at one other recipe only.
    std::map<std::string, std::string> ownerOf;
    const auto byRecipe = DishesByRecipe();
    for (const std::string& recipe : recipeTypes) {
        SCOPED_TRACE(recipe);
        const Keys keys = food->GetIngredientsByRecipeID(recipe);
        EXPECT_GE(keys.size(), 4u);
        EXPECT_LE(keys.size(), 6u);
        // Has to be an assertion, since at() on the next line throws for a recipe without dishes.
        ASSERT_TRUE(byRecipe.contains(recipe));
        EXPECT_GE(byRecipe.at(recipe).size(), 3u);
        for (const std::string& key : keys) {
            // emplace leaves an existing entry alone, so on a clash the iterator still names the
            // earlier owner for the message. The list from FoodManager is distinct, so a clash
            // means two different recipes.
            const auto [it, added] = ownerOf.emplace(key, recipe);
            EXPECT_TRUE(added) << key << " is shared with " << it->second;
        }
    }
    // Every ingredient of the table is offered by some recipe.
    for (const auto& [key, ingredient] : ingredients->GetAllData()) EXPECT_TRUE(ownerOf.contains(key)) << key;
}

// FoodManager indexes unknown ingredients like any others, so a mistyped key would not be noticed
// at Init. A dish with no key ingredients is ruled out too, because it would count as covered
// whatever the player carries.
TEST_F(ShippedContentTest, EveryKeyIngredientOfADishIsInTheIngredientTable) {
    for (const auto& [key, dish] : dishes->GetAllData()) {
        EXPECT_FALSE(dish->IngredientDatas.empty()) << key;
        for (const std::string& ingredient : dish->IngredientDatas)
            EXPECT_TRUE(ingredients->GetAllData().Contains(ingredient)) << key << " uses " << ingredient;
    }
}

// The first dish in table order must need more ingredients than its siblings; the test of right
// pickups below relies on this for a single clear winner.
TEST_F(ShippedContentTest, TheFirstDishOfEachRecipeUsesAllItsKeyIngredientsAndOutnumbersTheRest) {
    for (const auto& [recipe, keys] : DishesByRecipe()) {
        SCOPED_TRACE(recipe);
        const Keys all = food->GetIngredientsByRecipeID(recipe);
        const auto first = dishes->GetData(keys.front());
        EXPECT_EQ(std::set<std::string>(first->IngredientDatas.begin(), first->IngredientDatas.end()),
                  std::set<std::string>(all.begin(), all.end()));
        // The sets above merge repeats, so the size is compared as well: A;B;A has the same set as
        // A;B but three entries instead of two.
        EXPECT_EQ(first->IngredientDatas.size(), all.size()) << "repeated key ingredient";
        // Starts at 1 to skip the first dish. The comparison is strict, because an equal count
        // could tie with it.
        for (size_t i = 1; i < keys.size(); ++i)
            EXPECT_LT(dishes->GetData(keys[i])->IngredientDatas.size(), all.size()) << keys[i];
    }
}

TEST_F(ShippedContentTest, EveryIngredientAndDishHasANameAndAPictureInItsAtlas) {
    struct Atlas {
        const char* path;
        std::set<std::string> keys;
    };
    // The order matters: the loops below fill index 0 from the ingredients and index 1 from the
    // dishes.
    std::vector<Atlas> atlases{{"Atlas/IngredientIconAtlas", {}}, {"Atlas/DishAtlas", {}}};
    for (const auto& [key, ingredient] : ingredients->GetAllData()) {
        EXPECT_FALSE(ingredient->name.empty()) << key;
        EXPECT_EQ(ingredient->imageName, key);
        atlases[0].keys.insert(key);
    }
    for (const auto& [key, dish] : dishes->GetAllData()) {
        EXPECT_FALSE(dish->name.empty()) << key;
        // Dish pictures are looked up by dish key, so the image name has to be the same as the
        // key.
        EXPECT_EQ(dish->imageName, key);
        atlases[1].keys.insert(key);
    }
    for (const Atlas& expected : atlases) {
        SCOPED_TRACE(expected.path);
        const auto atlas = engine::SpriteAtlas::Load(world->GetResources(), expected.path);
        ASSERT_TRUE(atlas.has_value());
        std::set<std::string> sprites;
        for (const engine::Sprite& sprite : atlas->Sprites()) {
            EXPECT_FALSE(sprite.emoji.empty()) << sprite.name;
            sprites.insert(sprite.name);
        }
        // Equality works both ways: it catches a record without a sprite and also a sprite that no
        // record uses.
        EXPECT_EQ(sprites, expected.keys);
    }
}

// Taking every right pickup, in any order, wins with the recipe's first dish; missing one loses.
TEST_F(ShippedContentTest, EveryRightPickupWinsWithTheSignatureDish) {
    const auto byRecipe = DishesByRecipe();
    for (const std::string& recipe : recipeTypes) {
        SCOPED_TRACE(recipe);
        const std::string signature = byRecipe.at(recipe).front();
        Keys carried = food->GetIngredientsByRecipeID(recipe);
        for (int order = 0; order < 3; ++order) {
            // Moves the first key to the end, so a, b, c, d becomes b, c, d, a. The rotation
            // carries over, which gives every round a different order.
            std::rotate(carried.begin(), carried.begin() + 1, carried.end());
            // Normal mode: with n distinct keys carried, the first dish is covered and counts n,
            // while its siblings need fewer and so count less.
            EXPECT_EQ(food->GetResultDish(recipe, carried, OthersThan(recipe)), signature);
            // Random-dish mode scores the dishes of all recipe types, yet those of other recipes
            // count 0 because no ingredient is shared.
            EXPECT_EQ(food->GetResultDish(recipeTypes, carried), signature);
        }
        for (size_t missing = 0; missing < carried.size(); ++missing) {
            // Works on a copy, so each round lacks exactly one ingredient.
            Keys short_of_one = carried;
            short_of_one.erase(short_of_one.begin() + static_cast<long>(missing));
            // With n - 1 keys the first dish is uncovered and the walk stops at once. No stray key
            // is carried either, so another recipe is drawn at random.
            const std::string result = food->GetResultDish(recipe, short_of_one, OthersThan(recipe));
            // The exact dish depends on the draw, so only its recipe type is checked, after making
            // sure that the record exists.
            ASSERT_NE(dishes->GetData(result), nullptr) << result;
            EXPECT_NE(dishes->GetData(result)->recipeType, recipe);
        }
    }
}

}  // namespace
