// The tables checked against each other: a recipe no dish belongs to stops the game, naming the
// table and the record; a dish with a dangling reference or no key ingredient is a warning
// naming the dish.

#include "game/core/singleton.h"
#include "game/data/content_check.h"
#include "game/data/database_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace Kavo::Database;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Keeps the messages of one level in the order they were logged. The test compares whole lists, so
// an extra, missing or reordered message fails it.
std::vector<std::string> Lines(const LogCapture& capture, LogLevel level) {
    std::vector<std::string> lines;
    for (const auto& entry : capture.Entries())
        if (entry.level == level) lines.push_back(entry.message);
    return lines;
}

TEST(ContentCheckTest, ARecipeNoDishBelongsToStopsTheGameAndDanglingReferencesWarn) {
    // Ingredients and recipes stay the same in every case; only the dish table varies.
    const char* kIngredients = R"({"ing_1": {}, "ing_2": {}})";
    const char* kRecipes = R"({"rec_x": {}, "rec_y": {}})";
    const struct {
        const char* what;
        const char* dishes;
        // False only where errors are expected. In the last case rec_x and rec_y each have a dish,
        // so three warnings still leave it true.
        bool agree;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    } cases[] = {
        {"every recipe with a dish", R"({"d1": {"recipeType": "rec_x", "keyIngredient": "ing_1"},
                                         "d2": {"recipeType": "rec_y", "keyIngredient": "ing_2;ing_1"}})",
         true, {}, {}},
        {"a recipe with no dish", R"({"d1": {"recipeType": "rec_x", "keyIngredient": "ing_1"}})", false,
         {"Table RecipeDatabase, record \"rec_y\": no dish of DishDatabase is of this recipe, so no level of it "
          "can be won"},
         {}},
        {"one dish for all", R"({"d1": {"recipeType": "", "keyIngredient": "ing_1"}})", false,
         {"Table RecipeDatabase, record \"rec_x\": no dish of DishDatabase is of this recipe, so no level of it "
          "can be won",
          "Table RecipeDatabase, record \"rec_y\": no dish of DishDatabase is of this recipe, so no level of it "
          "can be won"},
         {"Table DishDatabase, record \"d1\": its recipe \"\" is not in RecipeDatabase"}},
        {"dangling references", R"({"d1": {"recipeType": "rec_x", "keyIngredient": "ing_1;ing_gone"},
                                    "d2": {"recipeType": "rec_y", "keyIngredient": ""},
                                    "d3": {"recipeType": "rec_z", "keyIngredient": "ing_2"}})",
         true, {},
         {"Table DishDatabase, record \"d1\": its key ingredient \"ing_gone\" is not in IngredientDatabase",
          "Table DishDatabase, record \"d2\": it has no key ingredient, so any stack makes it",
          "Table DishDatabase, record \"d3\": its recipe \"rec_z\" is not in RecipeDatabase"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test_support::TempFolder tables("content-check");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the tables are loaded.
        std::ofstream(tables.Path() / "DishDatabase.json") << c.dishes;
        std::ofstream(tables.Path() / "IngredientDatabase.json") << kIngredients;
        std::ofstream(tables.Path() / "RecipeDatabase.json") << kRecipes;
        engine::WorldConfig config;
        config.assetsDir = tables.Path();
        // Each case gets its own world, built with the folder just written, before the database
        // manager is fetched and told to load.
        engine::World world(config);
        auto& databases = Kavo::Singleton<DatabaseManager>::Instance();
        // A failed load ends the whole test, not just this case, since there would be no tables to
        // compare.
        ASSERT_TRUE(databases.Initialize());
        // Started after loading, so that only messages from the check itself are compared.
        LogCapture capture;
        EXPECT_EQ(CheckTablesAgree(databases), c.agree);
        // Errors follow the order of the recipes, rec_x before rec_y, and warnings that of the
        // dishes, d1 to d3.
        EXPECT_EQ(Lines(capture, LogLevel::Error), c.errors);
        EXPECT_EQ(Lines(capture, LogLevel::Warning), c.warnings);
    }
}

}  // namespace
