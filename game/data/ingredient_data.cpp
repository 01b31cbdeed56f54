/*
 * Copies the JSON members of one ingredient into its fields; JsonDatabase reaches this overload
 * through the record type and checks the reader afterwards.
 */
#include "game/data/ingredient_data.h"

#include "game/data/record_reader.h"

namespace Kavo::Database {

void ReadRecord(RecordReader& reader, IngredientData& ingredient) {
    reader.Read("key", ingredient.key);
    reader.Read("name", ingredient.name);
    reader.Read("imageName", ingredient.imageName);
    reader.Read("judgeGroup", ingredient.judgeGroup);
    reader.Read("rarity", ingredient.rarity);
    reader.Read("desc", ingredient.desc);
}

}  // namespace Kavo::Database
