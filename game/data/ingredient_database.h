/*
 * Binds the ingredient record to the generic JSON loader by supplying a table id and a resource
 * name.
 */
#pragma once
// IngredientDatabase: the ingredient table, the text resource "IngredientDatabase".

#include "game/data/ingredient_data.h"
#include "game/data/json_database.h"

#include <cstdint>

namespace Kavo::Database {

class IngredientDatabase final : public JsonDatabase<IngredientData> {
public:
    // Must differ from the other tables' ids, since registering an equal id replaces the earlier
    // table.
    static constexpr uint32_t TYPE_ID = 2;
    static constexpr std::string_view DATA_PATH = "IngredientDatabase";

    uint32_t TypeID() const override { return TYPE_ID; }

protected:
    std::string_view DataPath() const override { return DATA_PATH; }
};

}  // namespace Kavo::Database
