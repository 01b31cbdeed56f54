#pragma once
// DatabaseManager: the service that owns the dish, ingredient and recipe tables, loads them
// once per process and hands each out by its type.

#include "game/data/database.h"

#include "engine/core/component.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Kavo::Database {

class DatabaseManager : public engine::Component {
public:
    // Registers the dish, ingredient and recipe tables, in this order, and loads them all.
    // False when any table could not be loaded (each failure has written its error line): the
    // game cannot run without its three tables.
    bool Initialize();

    // The table registered under T's TYPE_ID, or nullptr; no log line.
    template <class T>
    std::shared_ptr<T> GetDatabase() const {
        for (const auto& [id, database] : m_databases)
            if (id == T::TYPE_ID) return std::dynamic_pointer_cast<T>(database);
        return nullptr;
    }

protected:
    // Stores the table under its id, replacing (in its place) one already stored there.
    void RegisterDataType(std::shared_ptr<IDatabase> database);

private:
    // Loads every registered table in registration order; false when any failed.
    bool Load();

    std::vector<std::pair<uint32_t, std::shared_ptr<IDatabase>>> m_databases;
};

}  // namespace Kavo::Database
