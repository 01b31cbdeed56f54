/*
 * Turns JSON members into typed fields, and JSON values and exceptions into wording for error
 * lines. Each Read asks Member for the value, checks it, and either writes the field or records a
 * message through Fail. Once a message is recorded, Member returns nullptr, so the remaining reads
 * do nothing and the first error survives.
 */
#include "game/data/record_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Kavo::Database {

// The pointer leads into the record, which the reader holds by reference, so the JSON must outlive
// the reader.
const nlohmann::ordered_json* RecordReader::Member(const char* field) const {
    if (Failed()) return nullptr;
    const auto it = m_record.find(field);
    return it == m_record.end() ? nullptr : &*it;
}

std::string DescribeJsonValue(const nlohmann::ordered_json& value) {
    if (value.is_number() || value.is_null()) return value.dump();
    const std::string type = value.type_name();
    return (value.is_object() || value.is_array() ? "an " : "a ") + type;
}

std::string WithoutExceptionId(const nlohmann::json::exception& error) {
    const std::string what = error.what();
    const size_t idEnd = what.find("] ");
    return idEnd == std::string::npos ? what : what.substr(idEnd + 2);
}

void RecordReader::Fail(const char* field, const nlohmann::ordered_json& value, const char* expected) {
    m_error = fmt::format("field \"{0}\" is {1}, not {2}", field, DescribeJsonValue(value), expected);
}

void RecordReader::Read(const char* field, std::string& out) {
    const nlohmann::ordered_json* value = Member(field);
    if (!value) return;
    if (!value->is_string()) return Fail(field, *value, "a string");
    out = value->get<std::string>();
}

void RecordReader::Read(const char* field, float& out) {
    const nlohmann::ordered_json* value = Member(field);
    if (!value) return;
    if (!value->is_number()) return Fail(field, *value, "a number");
    const double number = value->get<double>();
    // The negated <= also rejects NaN, which fails every ordered comparison. 1e39 fits a double
    // but not a float, so it stops here before the cast.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) return Fail(field, *value, "a number in float range");
    out = static_cast<float>(number);
}

void RecordReader::Read(const char* field, int32_t& out) {
    const nlohmann::ordered_json* value = Member(field);
    if (!value) return;
    // Unsigned values are compared unsigned: 18446744073709551615 taken as int64_t would turn into
    // -1 and pass. A value written 3.0 is a float and fails.
    const bool fits = value->is_number_unsigned()
                          ? value->get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                          : value->is_number_integer() &&
                                value->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                value->get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) return Fail(field, *value, "a 32-bit integer");
    out = value->get<int32_t>();
}

void RecordReader::Read(const char* field, std::vector<std::string>& out) {
    const nlohmann::ordered_json* value = Member(field);
    if (!value) return;
    if (!value->is_array()) return Fail(field, *value, "a list of strings");
    // Collected apart, so one bad item leaves out unchanged.
    std::vector<std::string> items;
    for (const auto& item : *value) {
        if (!item.is_string()) return Fail(field, *value, "a list of strings");
        items.push_back(item.get<std::string>());
    }
    out = std::move(items);
}

}  // namespace Kavo::Database
