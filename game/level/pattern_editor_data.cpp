/*
 * Checks a pattern's JSON text and converts it into units, all or none. The readers nest: the
 * public function walks the array, ReadUnit takes one object, ReadVector one member and
 * ReadComponent one number. Each inner reader returns a problem text, empty on success, and the
 * first problem ends the read; the outermost function puts the unit's index in front of it.
 */
#include "game/level/pattern_editor_data.h"

#include "game/data/record_reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;
using Kavo::Database::DescribeJsonValue;
using Kavo::Database::RecordReader;
using Kavo::Database::WithoutExceptionId;

// Reads one component of a vector member; returns the problem, empty when it read.
std::string ReadComponent(const Json& vector, const char* field, const char* axis, float& out) {
    const auto member = vector.find(axis);
    // An absent axis leaves its component as it was, so a Pos of {"x": 1} reads as (1, 0, 0).
    if (member == vector.end()) return {};
    if (!member->is_number())
        return fmt::format("field \"{0}.{1}\" is {2}, not a number", field, axis, DescribeJsonValue(*member));
    const double value = member->get<double>();
    // Tested before the cast, since a double beyond float's range has no defined conversion: 1e39
    // is refused here. The negated form would refuse NaN too, which compares false with
    // everything.
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        return fmt::format("field \"{0}.{1}\" is {2}, out of range", field, axis, DescribeJsonValue(*member));
    out = static_cast<float>(value);
    return {};
}

// Reads an object member with number members "x", "y", "z"; returns the problem, empty when
// it read.
std::string ReadVector(const Json& unit, const char* field, glm::vec3& out) {
    const auto member = unit.find(field);
    if (member == unit.end()) return {};
    // Leaving the member out is allowed, but one that is present with another kind of value, null
    // included, is an error.
    if (!member->is_object())
        return fmt::format("field \"{0}\" is {1}, not an object", field, DescribeJsonValue(*member));
    for (int axis = 0; axis < 3; ++axis) {
        static constexpr const char* kAxes[] = {"x", "y", "z"};
        if (std::string problem = ReadComponent(*member, field, kAxes[axis], out[axis]); !problem.empty())
            return problem;
    }
    return {};
}

// Reads one unit; returns the problem, empty when it read.
std::string ReadUnit(const Json& unit, PatternEditorData& out) {
    if (!unit.is_object()) return "it is " + DescribeJsonValue(unit) + ", not an object";
    RecordReader reader(unit);
    reader.Read("UnitName", out.UnitName);
    reader.Read("PackData", out.PackData);
    if (reader.Failed()) return reader.Error();
    if (std::string problem = ReadVector(unit, "Pos", out.Pos); !problem.empty()) return problem;
    return ReadVector(unit, "Rotation", out.Rotation);
}

}  // namespace

std::optional<std::vector<PatternEditorData>> ReadPatternEditorDatas(std::string_view text, std::string& problem) {
    Json units;
    try {
        units = Json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // parse_error derives from json::exception, so its handler has to stand before the general
        // one.
        problem = "not valid JSON: " + WithoutExceptionId(error);
        return std::nullopt;
    } catch (const nlohmann::json::exception& error) {
        // Valid syntax the reader cannot hold, such as a number beyond the double range.
        problem = "cannot be read: " + WithoutExceptionId(error);
        return std::nullopt;
    }
    if (!units.is_array()) {
        problem = "the text is " + DescribeJsonValue(units) + ", not an array of units";
        return std::nullopt;
    }
    // Sized up front, so each unit is filled in place over its default values. An empty array
    // gives an empty vector, not nullopt.
    std::vector<PatternEditorData> datas(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        if (std::string unitProblem = ReadUnit(units[i], datas[i]); !unitProblem.empty()) {
            // The index counts from 0: a string as Pos.y in the third unit gives a problem that
            // begins with "unit 2: field "Pos.y"".
            problem = fmt::format("unit {0}: {1}", i, unitProblem);
            return std::nullopt;
        }
    }
    return datas;
}
