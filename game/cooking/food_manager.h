#pragma once
// FoodManager: the food catalogue. Built once from the loaded tables, it indexes the dishes and
// key ingredients of every recipe type, answers names, records and dish pictures, and resolves
// a carried stack of ingredient keys into a dish.

#include "game/data/dish_database.h"
#include "game/data/ingredient_database.h"
#include "game/data/recipe_database.h"

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class FoodManager : public engine::Component {
public:
    // The scoring entry of one dish during a resolution.
    struct SortFoodData {
        std::string DishKey;
        int32_t MatchCount = 0;
        float MatchPercent = 0.0f;
    };

    // Builds the indexes from the tables of the DatabaseManager. False, with an error line,
    // when a table is not there (the tables were not initialized).
    bool Init();

    // A new list of the recipe type's distinct key ingredients; empty for an unknown type.
    std::vector<std::string> GetIngredientsByRecipeID(const std::string& recipeId) const;

    std::string GetIngredientName(const std::string& ingredientKey) const;
    std::shared_ptr<const Kavo::Database::DishData> GetDishData(const std::string& dishKey) const;
    // The dish's picture from the scene's dish atlas, or nullptr.
    const engine::Sprite* GetDishImg(const std::string& dishKey) const;
    std::string GetDishName(const std::string& dishKey) const;
    std::string GetRecipeName(const std::string& recipe) const;

    // Random-dish mode: the dish of any candidate recipe with the highest match count.
    std::string GetResultDish(const std::vector<std::string>& candidateRecipes,
                              const std::vector<std::string>& ingredients) const;
    // Normal mode: the best of the unbroken run of covered dishes at the head of the recipe's
    // list, or else a dish of one of the level's other recipe types (the level is lost).
    std::string GetResultDish(const std::string& recipeType, const std::vector<std::string>& ingredients,
                              const std::vector<std::string>& otherRecipeTypes) const;
    // A dish of the recipe, each equally likely; the empty string for an unknown recipe.
    std::string GetRandomDishByRecipe(const std::string& recipe) const;

private:
    std::shared_ptr<const Kavo::Database::IngredientData> GetIngredientData(const std::string& key) const;
    std::shared_ptr<const Kavo::Database::RecipeData> GetRecipeData(const std::string& recipe) const;

    std::string GetWrongDish(const std::string& recipeType, const std::vector<std::string>& inputIngredients,
                             const std::vector<std::string>& otherRecipeTypes) const;
    int32_t GetIngredientMatchCount(const std::string& dishKey, const std::vector<std::string>& inputIngredients) const;
    SortFoodData ScoreDish(const std::string& dishKey, const std::vector<std::string>& inputIngredients) const;
    int32_t KeyIngredientCount(const std::string& dishKey) const;

    std::shared_ptr<Kavo::Database::DishDatabase> m_dishDatas;
    std::shared_ptr<Kavo::Database::IngredientDatabase> m_ingredientDatas;
    std::shared_ptr<Kavo::Database::RecipeDatabase> m_recipeDatas;
    std::unordered_map<std::string, std::vector<std::string>> m_dishesByRecipe;
    std::unordered_map<std::string, std::vector<std::string>> m_ingredientsByRecipe;
};
