/*
 * Fills a door's two pickups: the given ingredient on one side and a decoy on the other.
 * GetOtherImageId finds the decoy with two shuffles, first of the recipe types, then of the
 * ingredients that the right recipe lacks. It returns an empty key when no decoy can be found, and
 * Init passes that key on unchanged.
 */
#include "game/level/binary_door.h"

#include "engine/core/random.h"
#include "game/cooking/food_manager.h"
#include "game/core/shuffle_utility.h"
#include "game/core/singleton.h"
#include "game/level/ingredient_item.h"
#include "game/level/main_game_mgr.h"

#include <algorithm>

void BinaryDoor::Init(const std::string& recipeId, const std::string& id) {
    const std::string other = GetOtherImageId(recipeId, id);
    MainGameMgr* game = MainGameMgr::Instance();
    // In random dish mode the decoy gets the normal background too, so the colour does not tell
    // the two apart.
    const bool disguised = game && game->RandomDishMode;
    const bool otherOnLeft = engine::Random::Range(0, 100) % 2 == 1;
    IngredientItem* left = m_leftItem.Get();
    IngredientItem* right = m_rightItem.Get();
    if (!left || !right) return;
    if (otherOnLeft) {
        left->Init(other, disguised);
        right->Init(id, true);
    } else {
        left->Init(id, true);
        right->Init(other, disguised);
    }
}

std::string BinaryDoor::GetOtherImageId(const std::string& recipeId, const std::string& id) const {
    MainGameMgr* game = MainGameMgr::Instance();
    if (!game) return {};
    // This reorders the manager's own list, not a copy. The first entry that differs from recipeId
    // is then a random other type.
    Kavo::Utils::ShuffleUtility::Shuffle(game->m_otherRecipeType);
    const auto otherRecipe = std::find_if(game->m_otherRecipeType.begin(), game->m_otherRecipeType.end(),
                                          [&recipeId](const std::string& r) { return r != recipeId; });
    if (otherRecipe == game->m_otherRecipeType.end()) return {};
    FoodManager& food = Kavo::Singleton<FoodManager>::Instance();
    const std::vector<std::string> own = food.GetIngredientsByRecipeID(recipeId);
    std::vector<std::string> candidates;
    for (const std::string& key : food.GetIngredientsByRecipeID(*otherRecipe)) {
        const bool ownKey = std::find(own.begin(), own.end(), key) != own.end();
        const bool seen = std::find(candidates.begin(), candidates.end(), key) != candidates.end();
        // With own keys a, b and other keys b, c, c, d, the candidates are c and d.
        if (!ownKey && !seen) candidates.push_back(key);
    }
    if (candidates.empty()) return {};
    Kavo::Utils::ShuffleUtility::Shuffle(candidates);
    const auto differs = std::find_if(candidates.begin(), candidates.end(), [&id](const std::string& k) { return k != id; });
    // A key other than id is preferred; if the sole candidate equals id, it is used all the same.
    return differs != candidates.end() ? *differs : candidates.front();
}
