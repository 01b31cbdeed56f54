#pragma once
// RecipeData: one record of the recipe table. The game shows its name.

#include <cstdint>
#include <string>

namespace Kavo::Database {

class RecordReader;

struct RecipeData {
    std::string key;
    int32_t rarity = 0;
    std::string name;
    std::string property_1;
    std::string property_2;
    std::string property_3;
    std::string property_4;
    std::string property_5;
    std::string property_6;
    std::string property_7;
    std::string property_8;
    std::string property_9;
    std::string property_10;
    std::string desc;
};

void ReadRecord(RecordReader& reader, RecipeData& recipe);

}  // namespace Kavo::Database
