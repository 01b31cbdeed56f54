#pragma once
// The text side of a table load: fetching the resource and parsing it as one JSON object of
// records. Each failure writes one error line that names the table and what is wrong.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Kavo::Database {

// The text of the table's resource from the current world's resources.
std::optional<std::string> LoadTableText(std::string_view tableName);

// Whether a table may hold no records at all.
enum class EmptyTable { Refused, Allowed };

// The table text as a JSON object, kept in member order; with at least one member unless an
// empty table is allowed.
std::optional<nlohmann::ordered_json> ParseTableText(std::string_view tableName, std::string_view text,
                                                     EmptyTable empty = EmptyTable::Refused);

// The error line of a record that is not an object or has a field of the wrong type.
void LogRecordError(std::string_view tableName, const std::string& recordKey, const std::string& problem);

}  // namespace Kavo::Database
