#include "game/data/content_check.h"

#include "game/core/string_utility.h"
#include "game/data/database_manager.h"
#include "game/data/dish_database.h"
#include "game/data/ingredient_database.h"
#include "game/data/recipe_database.h"
#include "game/data/table_text.h"

#include "engine/core/log.h"

#include <set>
#include <string>

namespace Kavo::Database {

namespace {

void WarnOfDish(const std::string& dishKey, const std::string& problem) {
    engine::Log::Warning("Table {0}, record \"{1}\": {2}", DishDatabase::DATA_PATH, dishKey, problem);
}

}  // namespace

bool CheckTablesAgree(const DatabaseManager& databases) {
    const auto dishes = databases.GetDatabase<DishDatabase>();
    const auto ingredients = databases.GetDatabase<IngredientDatabase>();
    const auto recipes = databases.GetDatabase<RecipeDatabase>();
    if (!dishes || !ingredients || !recipes) return false;

    std::set<std::string> recipesWithADish;
    for (const auto& [key, dish] : dishes->GetAllData()) {
        recipesWithADish.insert(dish->recipeType);
        if (!recipes->GetData(dish->recipeType))
            WarnOfDish(key, "its recipe \"" + dish->recipeType + "\" is not in " + std::string(RecipeDatabase::DATA_PATH));
        const std::vector<std::string> keyIngredients = StringUtility::SplitStringToList(dish->keyIngredient);
        if (keyIngredients.empty()) WarnOfDish(key, "it has no key ingredient, so any stack makes it");
        for (const std::string& ingredient : keyIngredients)
            if (!ingredients->GetData(ingredient))
                WarnOfDish(key, "its key ingredient \"" + ingredient + "\" is not in " +
                                    std::string(IngredientDatabase::DATA_PATH));
    }
    bool agree = true;
    for (const auto& [key, recipe] : recipes->GetAllData()) {
        if (recipesWithADish.contains(key)) continue;
        LogRecordError(RecipeDatabase::DATA_PATH, key,
                       "no dish of " + std::string(DishDatabase::DATA_PATH) + " is of this recipe, so no level of it can be won");
        agree = false;
    }
    return agree;
}

}  // namespace Kavo::Database
