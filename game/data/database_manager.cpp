/*
 * Builds the set of content tables and fills it: Initialize empties the list, registers one object
 * per table type and then loads them. Registration has to come first, because Load walks only what
 * m_databases already holds.
 */
#include "game/data/database_manager.h"

#include "game/data/dish_database.h"
#include "game/data/ingredient_database.h"
#include "game/data/recipe_database.h"

namespace Kavo::Database {

bool DatabaseManager::Initialize() {
    m_databases.clear();
    RegisterDataType(std::make_shared<DishDatabase>());
    RegisterDataType(std::make_shared<IngredientDatabase>());
    RegisterDataType(std::make_shared<RecipeDatabase>());
    return Load();
}

void DatabaseManager::RegisterDataType(std::shared_ptr<IDatabase> database) {
    const uint32_t id = database->TypeID();
    for (auto& [storedId, stored] : m_databases) {
        if (storedId == id) {
            stored = std::move(database);
            return;
        }
    }
    m_databases.emplace_back(id, std::move(database));
}

bool DatabaseManager::Load() {
    // Every table is tried, so that one run reports every broken table.
    bool loaded = true;
    // Load() stands left of && so that it runs even after a failure; swapped, the first false
    // would skip the remaining tables.
    for (const auto& [id, database] : m_databases) loaded = database->Load() && loaded;
    return loaded;
}

}  // namespace Kavo::Database
