/*
 * Loads the recipe table afresh on each call and copies out its keys.
 */
#include "game/scenes/level_recipes.h"

#include "game/data/recipe_database.h"

std::vector<std::string> LevelRecipeTypes() {
    Kavo::Database::RecipeDatabase table;
    table.Load();
    std::vector<std::string> keys;
    for (const auto& [key, recipe] : table.GetAllData()) keys.push_back(key);
    return keys;
}
