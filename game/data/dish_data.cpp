/*
 * Fills a dish record from its JSON members and, as a separate step, splits the joined key
 * ingredients into a list. ReadRecord does not run that step itself.
 */
#include "game/data/dish_data.h"

#include "game/data/record_reader.h"

#include "game/core/string_utility.h"

namespace Kavo::Database {

void DishData::TransferDynamicData() {
    // Needs keyIngredient, so it belongs after ReadRecord; "egg;;milk" gives "egg" and "milk".
    IngredientDatas = StringUtility::SplitStringToList(keyIngredient);
}

void ReadRecord(RecordReader& reader, DishData& dish) {
    reader.Read("key", dish.key);
    reader.Read("name", dish.name);
    reader.Read("imageName", dish.imageName);
    reader.Read("constrained", dish.constrained);
    reader.Read("recipeType", dish.recipeType);
    reader.Read("keyIngredient", dish.keyIngredient);
    reader.Read("optionalIngredient", dish.optionalIngredient);
    reader.Read("lastIngredient", dish.lastIngredient);
    reader.Read("flavorSalt", dish.flavorSalt);
    reader.Read("flavorSweet", dish.flavorSweet);
    reader.Read("flavorSour", dish.flavorSour);
    reader.Read("flavorSavory", dish.flavorSavory);
    reader.Read("foodVegetable", dish.foodVegetable);
    reader.Read("foodFruit", dish.foodFruit);
    reader.Read("foodGrain", dish.foodGrain);
    reader.Read("foodMeat", dish.foodMeat);
    reader.Read("foodDairy", dish.foodDairy);
    reader.Read("foodSeafood", dish.foodSeafood);
    reader.Read("foodSoy", dish.foodSoy);
    reader.Read("special", dish.special);
    reader.Read("container", dish.container);
    // Filled here only if the JSON has a member of this name; a later TransferDynamicData
    // overwrites it.
    reader.Read("IngredientDatas", dish.IngredientDatas);
}

}  // namespace Kavo::Database
