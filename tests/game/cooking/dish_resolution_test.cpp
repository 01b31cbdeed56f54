#include "game/cooking/food_manager.h"
#include "game/core/shuffle_utility.h"
#include "game/core/singleton.h"
#include "game/data/database_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

#include "tests/game/cooking/table_world.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;

namespace {

using Keys = std::vector<std::string>;

// The recipes of the worked example: R with D1 (A, B, C), D2 (A, B), D3 (A, D); S with S1 (F, G)
// and S2 (F); and T with T1 (H). The dish table interleaves the recipes.
const char* kDishes = R"({
  "D1": {"recipeType": "R", "keyIngredient": "A;B;C"},
  "S1": {"recipeType": "S", "keyIngredient": "F;G"},
  "D2": {"recipeType": "R", "keyIngredient": "A;B"},
  "T1": {"recipeType": "T", "keyIngredient": "H"},
  "S2": {"recipeType": "S", "keyIngredient": "F"},
  "D3": {"recipeType": "R", "keyIngredient": "A;D"},
  "E1": {"recipeType": "E", "keyIngredient": ""},
  "E2": {"recipeType": "E", "keyIngredient": "H"}
})";
const char* kIngredients =
    R"({"A": {}, "B": {}, "C": {}, "D": {}, "F": {}, "G": {}, "H": {}})";
const char* kRecipes = R"({"R": {"name": "R"}, "S": {"name": "S"}, "T": {"name": "T"}, "E": {"name": "E"}})";

class DishResolutionTest : public TableWorldTest {
protected:
    void SetUp() override {
        StartWorld(kDishes, kIngredients, kRecipes);
        ASSERT_TRUE(Kavo::Singleton<Kavo::Database::DatabaseManager>::Instance().Initialize());
        food = &Kavo::Singleton<FoodManager>::Instance();
        ASSERT_TRUE(food->Init());
    }
    // Every result of many resolutions under different seeds.
    template <class Resolve>
    std::set<std::string> Results(Resolve resolve) {
        std::set<std::string> results;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            engine::Random::InitState(seed);
            Kavo::Utils::ShuffleUtility::ResetForTests(seed + 1000);  // a stream of its own
            results.insert(resolve());
        }
        return results;
    }

    FoodManager* food = nullptr;
};

TEST_F(DishResolutionTest, WorkedExampleInBothModes) {
    struct Case {
        const char* name;
        bool randomDishMode;
        Keys carried;
        std::set<std::string> results;  // every acceptable result, and each of them reachable
    };
    const Case cases[] = {
        // D1 and D2 are covered, D3 stops the walk; D1 has the higher count.
        {"covered head, best count wins", false, {"A", "B", "C", "F"}, {"D1"}},
        // D1 is not covered, so the walk stops at once although D2 would be; the stray F points
        // at S (T, listed first, lacks F), and a dish of S is drawn.
        {"uncovered first dish, stray key", false, {"A", "B", "F", "F"}, {"S1", "S2"}},
        // All three dishes are covered with count 3; any of them is acceptable.
        {"repeats cover every dish", false, {"A", "A", "A"}, {"D1", "D2", "D3"}},
        // Random-dish mode scores every dish of R and S; S1 has the highest count.
        {"random mode, highest count", true, {"F", "G", "A"}, {"S1"}},
    };
    const Keys candidates{"R", "S"};
    const Keys others{"T", "S"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        const std::set<std::string> results = Results([&] {
            return c.randomDishMode ? food->GetResultDish(candidates, c.carried)
                                    : food->GetResultDish("R", c.carried, others);
        });
        EXPECT_TRUE(std::includes(c.results.begin(), c.results.end(), results.begin(), results.end()))
            << "got " << *results.begin();
        if (c.results.size() == 2) {
            EXPECT_EQ(results, c.results);
        }
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    }
}

TEST_F(DishResolutionTest, TheCarriedListIsOnlyRead) {
    const Keys carried{"A", "B", "F", "F"};
    Keys copy = carried;
    food->GetResultDish("R", copy, {"T", "S"});
    food->GetResultDish(Keys{"R", "S"}, copy);
    EXPECT_EQ(copy, carried);
}

TEST_F(DishResolutionTest, WithoutStrayKeysAnotherRecipeTypeIsDrawn) {
    struct Case {
        const char* name;
        Keys carried;
    };
    // No stray key: an empty stack stops at D1 at once; R's own keys that cover no leading dish.
    const Case cases[] = {{"empty stack", {}}, {"only the level's own keys", {"B", "C", "D"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Results([&] { return food->GetResultDish("R", c.carried, {"S", "T"}); }),
                  (std::set<std::string>{"S1", "S2", "T1"}));
    }
}

TEST_F(DishResolutionTest, AStrayKeyOfNoOtherRecipeFallsBackToARandomOne) {
    // "Z" belongs to no recipe; H belongs to T and E, but neither is among the level's others.
    EXPECT_EQ(Results([&] { return food->GetResultDish("R", {"A", "Z"}, {"S", "T"}); }),
              (std::set<std::string>{"S1", "S2", "T1"}));
    EXPECT_EQ(Results([&] { return food->GetResultDish("R", {"H"}, {"S"}); }), (std::set<std::string>{"S1", "S2"}));
}

TEST_F(DishResolutionTest, TheProbeIsOneOfTheStrayKeys) {
    // Strays G (of S) and H (of T): whichever is probed decides the recipe, and both happen.
    EXPECT_EQ(Results([&] { return food->GetResultDish("R", {"G", "A", "H"}, {"S", "T"}); }),
              (std::set<std::string>{"S1", "S2", "T1"}));
}

TEST_F(DishResolutionTest, ADishWithoutKeyIngredientsIsAlwaysCoveredAndSortsLastByPercent) {
    LogCapture capture;
    // Normal mode: E1 (no key ingredients) is covered with count 0, E2 stops the walk.
    EXPECT_EQ(food->GetResultDish("E", {}, {"S"}), "E1");
    EXPECT_EQ(food->GetResultDish("E", {"F"}, {"S"}), "E1");
    // Carrying H covers E2 too, with the higher count.
    EXPECT_EQ(food->GetResultDish("E", {"H"}, {"S"}), "E2");
    // Random mode with nothing carried: every count is 0; the not-a-number percent of E1 sorts
    // below the numeric 0 of E2 in the first sort, and the stable second sort keeps that.
    EXPECT_EQ(food->GetResultDish(Keys{"E"}, {}), "E2");
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(DishResolutionTest, RepeatsRaiseTheCountInBothModes) {
    // Two copies of C and one A cover D1 (three key ingredients) without B; D2 then stops the walk.
    EXPECT_EQ(food->GetResultDish("R", {"A", "C", "C"}, {"S"}), "D1");
    // F, F and G count 3 for S1, ahead of S2's 2 and D1's 1.
    EXPECT_EQ(food->GetResultDish(Keys{"R", "S"}, {"F", "A", "F", "G"}), "S1");
}

TEST_F(DishResolutionTest, RandomModeSkipsCandidatesWithoutDishesSilently) {
    LogCapture capture;
    EXPECT_EQ(food->GetResultDish(Keys{"unknown", "S"}, {"F", "G"}), "S1");
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(DishResolutionTest, UnknownRecipesGiveTheEmptyDishWithTheirErrorLines) {
    struct Case {
        const char* name;
        std::string result;
    };
    LogCapture capture;
    const Case cases[] = {
        {"normal mode, unknown level recipe", food->GetResultDish("X", {"A"}, {"S"})},
        {"fallback to a recipe without dishes", food->GetResultDish("R", {}, {"X"})},
        {"random dish of an unknown recipe", food->GetRandomDishByRecipe("X")},
        {"no other recipe type", food->GetResultDish("R", {}, {})},
        {"random mode without any dish", food->GetResultDish(Keys{"X"}, {"A"})},
    };
    const std::vector<std::string> expected{
        "no this recipe can get data",
        "no this recipe = X can get",
        "no this recipe = X can get",
        "no other recipe type can get a wrong dish",
        "no dish of the candidate recipes can get",
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, "") << c.name;
    std::vector<std::string> errors;
    for (const auto& entry : capture.Entries())
        if (entry.level == LogLevel::Error) errors.push_back(entry.message);
    EXPECT_EQ(errors, expected);
}

TEST_F(DishResolutionTest, ARandomDishOfARecipeIsAnyOfItsDishesAlike) {
    std::map<std::string, int> counts;
    engine::Random::InitState(7);
    for (int i = 0; i < 3000; ++i) ++counts[food->GetRandomDishByRecipe("R")];
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [dish, count] : counts) {
        SCOPED_TRACE(dish);
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

}  // namespace
