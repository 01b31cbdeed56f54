#include "game/cooking/food_manager.h"

#include "game/core/singleton.h"
#include "game/data/database_manager.h"
#include "game/ui/atlas_mgr.h"

#include "engine/core/log.h"

#include <algorithm>

using Kavo::Database::DatabaseManager;
using Kavo::Database::DishData;
using Kavo::Database::DishDatabase;
using Kavo::Database::IngredientData;
using Kavo::Database::IngredientDatabase;
using Kavo::Database::RecipeData;
using Kavo::Database::RecipeDatabase;

bool FoodManager::Init() {
    const DatabaseManager& databases = Kavo::Singleton<DatabaseManager>::Instance();
    m_dishDatas = databases.GetDatabase<DishDatabase>();
    m_ingredientDatas = databases.GetDatabase<IngredientDatabase>();
    m_recipeDatas = databases.GetDatabase<RecipeDatabase>();
    if (!m_dishDatas || !m_ingredientDatas || !m_recipeDatas) {
        engine::Log::Error("FoodManager: the dish, ingredient and recipe tables are not loaded");
        return false;
    }
    for (const auto& [dishKey, dish] : m_dishDatas->GetAllData()) {
        m_dishesByRecipe[dish->recipeType].push_back(dishKey);
        dish->TransferDynamicData();
        std::vector<std::string>& ingredients = m_ingredientsByRecipe[dish->recipeType];
        for (const std::string& ingredient : dish->IngredientDatas)
            if (std::find(ingredients.begin(), ingredients.end(), ingredient) == ingredients.end())
                ingredients.push_back(ingredient);
    }
    return true;
}

std::vector<std::string> FoodManager::GetIngredientsByRecipeID(const std::string& recipeId) const {
    const auto it = m_ingredientsByRecipe.find(recipeId);
    return it == m_ingredientsByRecipe.end() ? std::vector<std::string>{} : it->second;
}

std::shared_ptr<const IngredientData> FoodManager::GetIngredientData(const std::string& key) const {
    std::shared_ptr<const IngredientData> data = m_ingredientDatas ? m_ingredientDatas->GetData(key) : nullptr;
    if (!data) engine::Log::Error("no this ingredient key = {0} can get data", key);
    return data;
}

// A table that was never loaded is treated like an unknown key: an error line and null.
std::shared_ptr<const DishData> FoodManager::GetDishData(const std::string& dishKey) const {
    std::shared_ptr<const DishData> data = m_dishDatas ? m_dishDatas->GetData(dishKey) : nullptr;
    if (!data) engine::Log::Error("no this dish key = {0} can get data", dishKey);
    return data;
}

std::shared_ptr<const RecipeData> FoodManager::GetRecipeData(const std::string& recipe) const {
    std::shared_ptr<const RecipeData> data = m_recipeDatas ? m_recipeDatas->GetData(recipe) : nullptr;
    if (!data) engine::Log::Error("no this recipe key = {0} can get data", recipe);
    return data;
}

std::string FoodManager::GetIngredientName(const std::string& ingredientKey) const {
    const auto data = GetIngredientData(ingredientKey);
    return data ? data->name : std::string();
}

std::string FoodManager::GetDishName(const std::string& dishKey) const {
    const auto data = GetDishData(dishKey);
    return data ? data->name : std::string();
}

std::string FoodManager::GetRecipeName(const std::string& recipe) const {
    const auto data = GetRecipeData(recipe);
    return data ? data->name : std::string();
}

// Works without the tables, as the key goes straight to the atlas. Without an AtlasMgr instance
// the result is nullptr, and nothing is logged here.
const engine::Sprite* FoodManager::GetDishImg(const std::string& dishKey) const {
    const AtlasMgr* atlases = AtlasMgr::Instance();
    return atlases ? atlases->DishAtlas.GetSprite(dishKey) : nullptr;
}
