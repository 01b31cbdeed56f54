#pragma once
// IDatabase: one content table with a fixed id, loaded from its text resource.

#include <cstdint>

namespace Kavo::Database {

class IDatabase {
public:
    virtual ~IDatabase() = default;
    virtual uint32_t TypeID() const = 0;
    // Reads the table's resource and replaces the records. False, with an error line naming
    // the table and what is wrong, when the resource is missing or is not a table; the table
    // is then empty.
    virtual bool Load() = 0;
};

}  // namespace Kavo::Database
