#pragma once
// DishData: one record of the dish table. The key ingredients are written as ingredient keys
// joined by ";" and turned into a list by TransferDynamicData.

#include <string>
#include <vector>

namespace Kavo::Database {

class RecordReader;

struct DishData {
    std::string key;
    std::string name;
    std::string imageName;
    std::string constrained;
    std::string recipeType;
    std::string keyIngredient;
    std::string optionalIngredient;
    std::string lastIngredient;
    float flavorSalt = 0.0f;
    float flavorSweet = 0.0f;
    float flavorSour = 0.0f;
    float flavorSavory = 0.0f;
    float foodVegetable = 0.0f;
    float foodFruit = 0.0f;
    float foodGrain = 0.0f;
    float foodMeat = 0.0f;
    float foodDairy = 0.0f;
    float foodSeafood = 0.0f;
    float foodSoy = 0.0f;
    std::string special;
    std::string container;
    std::vector<std::string> IngredientDatas;

    // Replaces IngredientDatas with the non-empty ";"-separated pieces of keyIngredient,
    // untrimmed, in the order written.
    void TransferDynamicData();
};

void ReadRecord(RecordReader& reader, DishData& dish);

}  // namespace Kavo::Database
