#pragma once
// IngredientData: one record of the ingredient table. The game shows its name.

#include <cstdint>
#include <string>

namespace Kavo::Database {

class RecordReader;

struct IngredientData {
    std::string key;
    std::string name;
    std::string imageName;
    std::string judgeGroup;
    int32_t rarity = 0;
    std::string desc;
};

void ReadRecord(RecordReader& reader, IngredientData& ingredient);

}  // namespace Kavo::Database
