#pragma once
// DishDatabase: the dish table, the text resource "DishDatabase".

#include "game/data/dish_data.h"
#include "game/data/json_database.h"

#include <cstdint>

namespace Kavo::Database {

class DishDatabase final : public JsonDatabase<DishData> {
public:
    static constexpr uint32_t TYPE_ID = 1;
    static constexpr std::string_view DATA_PATH = "DishDatabase";

    uint32_t TypeID() const override { return TYPE_ID; }

protected:
    std::string_view DataPath() const override { return DATA_PATH; }
};

}  // namespace Kavo::Database
