/*
 * Fills one recipe record from its JSON object. The type of each field selects the Read overload
 * and with it the check: rarity must be a 32-bit integer, the rest strings.
 */
#include "game/data/recipe_data.h"

#include "game/data/record_reader.h"

namespace Kavo::Database {

void ReadRecord(RecordReader& reader, RecipeData& recipe) {
    reader.Read("key", recipe.key);
    reader.Read("rarity", recipe.rarity);
    reader.Read("name", recipe.name);
    // Names must match the JSON exactly: a misspelt one counts as missing and leaves its property
    // empty without an error.
    reader.Read("property_1", recipe.property_1);
    reader.Read("property_2", recipe.property_2);
    reader.Read("property_3", recipe.property_3);
    reader.Read("property_4", recipe.property_4);
    reader.Read("property_5", recipe.property_5);
    reader.Read("property_6", recipe.property_6);
    reader.Read("property_7", recipe.property_7);
    reader.Read("property_8", recipe.property_8);
    reader.Read("property_9", recipe.property_9);
    reader.Read("property_10", recipe.property_10);
    reader.Read("desc", recipe.desc);
}

}  // namespace Kavo::Database
