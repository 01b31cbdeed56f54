#include "game/data/table_text.h"

#include "game/data/record_reader.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>

namespace Kavo::Database {

namespace {

struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};

// The line and column (both from 1) of the byte at the offset.
TextPosition PositionOf(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const size_t lastNewline = before.rfind('\n');
    TextPosition position;
    position.line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    position.column = before.size() - (lastNewline == std::string_view::npos ? 0 : lastNewline + 1) + 1;
    return position;
}

// The reader's reason without its own prefix and location ("syntax error while parsing ...").
std::string ReasonOf(const nlohmann::json::parse_error& error) {
    const std::string what = error.what();
    const size_t at = what.find("parse error");
    const size_t colon = at == std::string::npos ? std::string::npos : what.find(": ", at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::optional<std::string> LoadTableText(std::string_view tableName) {
    std::optional<std::string> text = engine::World::Current().GetResources().LoadText(tableName);
    if (!text) engine::Log::Error("Table {0}: the resource is missing or cannot be read", tableName);
    return text;
}

std::optional<nlohmann::ordered_json> ParseTableText(std::string_view tableName, std::string_view text,
                                                     EmptyTable empty) {
    nlohmann::ordered_json table;
    try {
        table = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The reader counts the bytes it has read; the offending one is the last of them.
        const size_t offset = error.byte == 0 ? 0 : error.byte - 1;
        const TextPosition position = PositionOf(text, offset);
        engine::Log::Error("Table {0}: not valid JSON at line {1}, column {2} (byte {3}): {4}", tableName,
                           position.line, position.column, offset, ReasonOf(error));
        return std::nullopt;
    } catch (const nlohmann::json::exception& error) {
        // Valid syntax the reader cannot hold, such as a number beyond the double range.
        engine::Log::Error("Table {0}: cannot be read: {1}", tableName, WithoutExceptionId(error));
        return std::nullopt;
    }
    if (!table.is_object()) {
        engine::Log::Error("Table {0}: the text is {1}, not an object of records", tableName,
                           DescribeJsonValue(table));
        return std::nullopt;
    }
    if (table.empty() && empty == EmptyTable::Refused) {
        engine::Log::Error("Table {0}: holds no records", tableName);
        return std::nullopt;
    }
    return table;
}

void LogRecordError(std::string_view tableName, const std::string& recordKey, const std::string& problem) {
    engine::Log::Error("Table {0}, record \"{1}\": {2}", tableName, recordKey, problem);
}

}  // namespace Kavo::Database
