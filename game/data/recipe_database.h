#pragma once
// RecipeDatabase: the recipe table, the text resource "RecipeDatabase".

#include "game/data/recipe_data.h"
#include "game/data/json_database.h"

#include <cstdint>

namespace Kavo::Database {

class RecipeDatabase final : public JsonDatabase<RecipeData> {
public:
    static constexpr uint32_t TYPE_ID = 3;
    static constexpr std::string_view DATA_PATH = "RecipeDatabase";

    uint32_t TypeID() const override { return TYPE_ID; }

protected:
    std::string_view DataPath() const override { return DATA_PATH; }
};

}  // namespace Kavo::Database
