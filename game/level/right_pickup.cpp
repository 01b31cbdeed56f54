/*
 * Checks a key against the running level: without a game manager nothing is right, a random dish
 * accepts every key, and otherwise the recipe's ingredient list is searched.
 */
#include "game/level/right_pickup.h"

#include "game/cooking/food_manager.h"
#include "game/core/singleton.h"
#include "game/level/main_game_mgr.h"

#include <algorithm>

bool IsRightPickup(const std::string& ingredientKey) {
    const MainGameMgr* game = MainGameMgr::Instance();
    if (!game) return false;
    if (game->RandomDishMode) return true;
    const auto keys = Kavo::Singleton<FoodManager>::Instance().GetIngredientsByRecipeID(game->LevelRecipeType());
    return std::find(keys.begin(), keys.end(), ingredientKey) != keys.end();
}
