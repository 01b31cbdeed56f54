// The resolution of a carried stack of ingredient keys into a dish.

#include "game/cooking/food_manager.h"

#include "game/core/shuffle_utility.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using SortFoodData = FoodManager::SortFoodData;

// Ascending order of percents in which not-a-number sorts below every number.
bool PercentBelow(float a, float b) {
    // Sorting needs a consistent strict order, which a bare < loses once not-a-number is involved.
    // Two such values compare as equal here, and one against a number is below it.
    if (std::isnan(a)) return !std::isnan(b);
    if (std::isnan(b)) return false;
    return a < b;
}

// The swapped arguments turn the ascending order around, so entries with not-a-number go to the
// end.
bool ByPercentDescending(const SortFoodData& a, const SortFoodData& b) {
    return PercentBelow(b.MatchPercent, a.MatchPercent);
}

bool ByCountDescending(const SortFoodData& a, const SortFoodData& b) { return b.MatchCount < a.MatchCount; }

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// An index in [0, count) from the engine's global random source.
size_t RandomIndex(size_t count) { return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count))); }

}  // namespace

// Counts entries of the input, not distinct keys: input {a, a, b} against a dish of {a, c} gives
// 2. An unknown dish gives 0, after GetDishData has logged it.
int32_t FoodManager::GetIngredientMatchCount(const std::string& dishKey,
                                             const std::vector<std::string>& inputIngredients) const {
    const auto dish = GetDishData(dishKey);
    if (!dish) return 0;
    return static_cast<int32_t>(std::count_if(inputIngredients.begin(), inputIngredients.end(),
                                              [&dish](const std::string& key) { return Contains(dish->IngredientDatas, key); }));
}

FoodManager::SortFoodData FoodManager::ScoreDish(const std::string& dishKey,
                                                 const std::vector<std::string>& inputIngredients) const {
    SortFoodData entry;
    entry.DishKey = dishKey;
    entry.MatchCount = GetIngredientMatchCount(dishKey, inputIngredients);
    // A dish without key ingredients has no percent: not-a-number, which sorts last.
    const int32_t keyCount = KeyIngredientCount(dishKey);
    // With 2 matches and 4 key ingredients this is 0.5. Repeated input keys can lift it above 1.
    entry.MatchPercent = keyCount == 0 ? std::numeric_limits<float>::quiet_NaN()
                                       : static_cast<float>(entry.MatchCount) / static_cast<float>(keyCount);
    return entry;
}

// Asks the table directly instead of through GetDishData, so an unknown dish gives 0 without an
// error line.
int32_t FoodManager::KeyIngredientCount(const std::string& dishKey) const {
    const auto dish = m_dishDatas ? m_dishDatas->GetData(dishKey) : nullptr;
    return dish ? static_cast<int32_t>(dish->IngredientDatas.size()) : 0;
}

std::string FoodManager::GetResultDish(const std::vector<std::string>& candidateRecipes,
                                       const std::vector<std::string>& ingredients) const {
    std::vector<SortFoodData> entries;
    for (const std::string& recipe : candidateRecipes) {
        const auto dishes = m_dishesByRecipe.find(recipe);
        if (dishes == m_dishesByRecipe.end()) continue;
        for (const std::string& dishKey : dishes->second) entries.push_back(ScoreDish(dishKey, ingredients));
    }
    if (entries.empty()) {
        engine::Log::Error("no dish of the candidate recipes can get");
        return {};
    }
    std::stable_sort(entries.begin(), entries.end(), ByPercentDescending);
    std::stable_sort(entries.begin(), entries.end(), ByCountDescending);
    return entries.front().DishKey;
}

std::string FoodManager::GetResultDish(const std::string& recipeType, const std::vector<std::string>& ingredients,
                                       const std::vector<std::string>& otherRecipeTypes) const {
    const auto dishes = m_dishesByRecipe.find(recipeType);
    if (dishes == m_dishesByRecipe.end()) {
        engine::Log::Error("no this recipe can get data");
        return {};
    }
    std::vector<SortFoodData> entries;
    for (const std::string& dishKey : dishes->second) {
        SortFoodData entry = ScoreDish(dishKey, ingredients);
        // Only the unbroken run of covered dishes at the head of the list can win.
        if (entry.MatchCount < KeyIngredientCount(dishKey)) break;
        entries.push_back(std::move(entry));
    }
    if (entries.empty()) return GetWrongDish(recipeType, ingredients, otherRecipeTypes);
    std::stable_sort(entries.begin(), entries.end(), ByCountDescending);
    return entries.front().DishKey;
}

// Picks another recipe type, preferably one that uses an ingredient foreign to recipeType, and
// returns a random dish of it. The result is empty when there is no other type or the chosen one
// has no dishes.
std::string FoodManager::GetWrongDish(const std::string& recipeType, const std::vector<std::string>& inputIngredients,
                                      const std::vector<std::string>& otherRecipeTypes) const {
    if (otherRecipeTypes.empty()) {
        engine::Log::Error("no other recipe type can get a wrong dish");
        return {};
    }
    const std::vector<std::string> levelIngredients = GetIngredientsByRecipeID(recipeType);
    // Repeated keys stay in the list, so an ingredient carried twice has two entries in the
    // shuffle.
    std::vector<std::string> strays;
    for (const std::string& key : inputIngredients)
        if (!Contains(levelIngredients, key)) strays.push_back(key);

    const std::string* chosen = nullptr;
    if (!strays.empty()) {
        Kavo::Utils::ShuffleUtility::Shuffle(strays);
        // Only this one stray is tried. If none of the other types uses it, the choice falls to
        // the random pick below, even when another stray would have matched.
        const std::string& probe = strays.front();
        // The first type in the caller's order that uses the probe wins, so the order of
        // otherRecipeTypes counts when several do.
        for (const std::string& other : otherRecipeTypes) {
            if (Contains(GetIngredientsByRecipeID(other), probe)) {
                chosen = &other;
                break;
            }
        }
    }
    // The early return on an empty list keeps the random range from being empty. The pointer
    // refers into the caller's vector, which outlives this call.
    if (!chosen) chosen = &otherRecipeTypes[RandomIndex(otherRecipeTypes.size())];
    return GetRandomDishByRecipe(*chosen);
}

std::string FoodManager::GetRandomDishByRecipe(const std::string& recipe) const {
    const auto dishes = m_dishesByRecipe.find(recipe);
    if (dishes == m_dishesByRecipe.end()) {
        engine::Log::Error("no this recipe = {0} can get", recipe);
        return {};
    }
    return dishes->second[RandomIndex(dishes->second.size())];
}
