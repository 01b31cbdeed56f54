/*
 * Turns the plan table's JSON text into a LevelPlan, or into nothing at the first problem found.
 * ReadLevelPlan goes band by band; ReadBand hands each member to a reader, and ReadEntries walks
 * the nested arrays, down to the gates of a row. Problems travel up as strings, gaining the entry
 * they came from on the way, and ReadLevelPlan logs them with the band's name. The array readers
 * let a missing member pass, so a caller that needs one checks for it itself.
 */
#include "game/level/level_plan.h"

#include "game/data/record_reader.h"
#include "game/data/table_text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using Kavo::Database::DescribeJsonValue;
using Kavo::Database::RecordReader;

constexpr size_t kMostGatesInARow = 3;

// Each reader returns the problem, empty when what it read is sound.

std::string ReadWhole(const Json& object, const char* field, int32_t& out, int32_t least) {
    RecordReader reader(object);
    reader.Read(field, out);
    if (reader.Failed()) return reader.Error();
    // The bound is checked on whatever out holds after the read, so a default must meet it too.
    if (out < least) return fmt::format("field \"{0}\" is {1}, below {2}", field, out, least);
    return {};
}

std::string ReadPositive(const Json& object, const char* field, float& out) {
    RecordReader reader(object);
    reader.Read(field, out);
    if (reader.Failed()) return reader.Error();
    // The negated comparison refuses NaN as well, which out <= 0 would let through.
    if (!(out > 0.0f)) return fmt::format("field \"{0}\" is {1}, not above 0", field, out);
    return {};
}

// A member that is an array, or nullptr (with the problem when it is there but no array).
const Json* ArrayMember(const Json& object, const char* field, std::string& problem) {
    const auto member = object.find(field);
    if (member == object.end()) return nullptr;
    if (member->is_array()) return &*member;
    problem = fmt::format("field \"{0}\" is {1}, not an array", field, DescribeJsonValue(*member));
    return nullptr;
}

std::string ReadWholeList(const Json& object, const char* field, std::vector<int32_t>& out, int32_t least) {
    std::string problem;
    const Json* list = ArrayMember(object, field, problem);
    // Null with an empty problem means the member is absent: out keeps its contents and the read
    // counts as sound.
    if (!list) return problem;
    out.clear();
    for (size_t i = 0; i < list->size(); ++i) {
        // Wrapped in an object of its own so that ReadWhole can read it by name. For
        // "multiplierStrip": [2, 0] the problem reads: field "multiplierStrip" is 0, below 1,
        // entry 1.
        const Json entry = Json::object({{field, (*list)[i]}});
        int32_t value = 0;
        if (std::string wrong = ReadWhole(entry, field, value, least); !wrong.empty())
            return fmt::format("{0}, entry {1}", wrong, i);
        out.push_back(value);
    }
    return {};
}

// Walks the objects of an array member, naming the entry in a problem.
template <class Entry, class ReadEntry>
std::string ReadEntries(const Json& band, const char* field, std::vector<Entry>& out, ReadEntry readEntry) {
    std::string problem;
    const Json* list = ArrayMember(band, field, problem);
    if (!list) return problem;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // Fresh for each entry, so it starts from the plan's defaults and nothing carries over
        // from the entry before.
        Entry read;
        if (!entry.is_object())
            problem = "it is " + DescribeJsonValue(entry) + ", not an object";
        else
            problem = readEntry(entry, read);
        // Nested calls chain their places. A Divide gate with value 0, second in the first row,
        // ends up as: "gates" entry 0: "row" entry 1: field "value" is 0, below 1.
        if (!problem.empty()) return fmt::format("\"{0}\" entry {1}: {2}", field, i, problem);
        out.push_back(std::move(read));
    }
    return {};
}

std::string ReadPatternSlot(const Json& entry, PatternSlotPlan& slot) {
    if (std::string problem = ReadWhole(entry, "afterDoorPair", slot.afterDoorPair, 0); !problem.empty())
        return problem;
    // ReadWholeList passes an absent list, so that case is ruled out here; an empty one is caught
    // after the read.
    if (!entry.contains("patterns")) return "it names no \"patterns\"";
    if (std::string problem = ReadWholeList(entry, "patterns", slot.patterns, 0); !problem.empty()) return problem;
    if (slot.patterns.empty()) return "its \"patterns\" are empty";
    if (std::string problem = ReadWhole(entry, "pick", slot.pick, 0); !problem.empty()) return problem;
    // A pick equal to the list's length is allowed and lays the whole list, as 0 does.
    if (slot.pick > static_cast<int32_t>(slot.patterns.size()))
        return fmt::format("it picks {0} of {1} patterns", slot.pick, slot.patterns.size());
    return {};
}

std::string ReadGate(const Json& entry, CountGatePlan& gate) {
    std::string kind;
    RecordReader reader(entry);
    reader.Read("kind", kind);
    if (reader.Failed()) return reader.Error();
    const std::optional<ChangeCountAction> action = EnumHelper::ToEnum<ChangeCountAction>(kind);
    if (!action) return fmt::format("\"{0}\" is no gate kind (Multiple, Add, Sub or Divide)", kind);
    gate.kind = *action;
    if (!entry.contains("value")) return "it has no \"value\"";
    // Dividing by 0 has no crowd to leave.
    return ReadWhole(entry, "value", gate.value, gate.kind == ChangeCountAction::Divide ? 1 : 0);
}

std::string ReadGateRow(const Json& entry, GateRowPlan& row) {
    if (std::string problem = ReadWhole(entry, "afterDoorPair", row.afterDoorPair, 0); !problem.empty())
        return problem;
    if (std::string problem = ReadEntries(entry, "row", row.gates, ReadGate); !problem.empty()) return problem;
    // Also catches an absent "row", which ReadEntries passes, leaving the gates empty.
    if (row.gates.empty() || row.gates.size() > kMostGatesInARow)
        return fmt::format("a row holds 1 to {0} gates, not {1}", kMostGatesInARow, row.gates.size());
    return {};
}

std::string ReadBand(const Json& value, LevelBand& band) {
    if (!value.is_object()) return "the value is " + DescribeJsonValue(value) + ", not an object";
    if (!value.contains("fromLevel")) return "it has no \"fromLevel\"";
    if (std::string problem = ReadWhole(value, "fromLevel", band.fromLevel, 1); !problem.empty()) return problem;
    if (std::string problem = ReadPositive(value, "runSpeed", band.tuning.runSpeed); !problem.empty()) return problem;
    if (std::string problem = ReadPositive(value, "doorPairSpacing", band.tuning.doorPairSpacing); !problem.empty())
        return problem;
    if (std::string problem = ReadEntries(value, "patterns", band.patterns, ReadPatternSlot); !problem.empty())
        return problem;
    if (std::string problem = ReadEntries(value, "gates", band.gates, ReadGateRow); !problem.empty()) return problem;
    if (std::string problem = ReadWholeList(value, "multiplierStrip", band.multiplierStrip, 1); !problem.empty())
        return problem;
    return ReadWhole(value, "rankBoardEvery", band.rankBoardEvery, 0);
}

}  // namespace

std::optional<LevelPlan> ReadLevelPlan(std::string_view text) {
    using namespace Kavo::Database;
    const std::optional<Json> table = ParseTableText(kLevelPlanTable, text, EmptyTable::Allowed);
    if (!table) return std::nullopt;
    std::vector<LevelBand> bands;
    // ordered_json gives the members in the order of the text, which the rising check below
    // depends on.
    for (const auto& [name, value] : table->items()) {
        LevelBand band;
        band.name = name;
        std::string problem = ReadBand(value, band);
        // BandFor relies on this order. Equal numbers are refused too: after a band from 5, the
        // next must start at 6 or later.
        if (problem.empty() && !bands.empty() && band.fromLevel <= bands.back().fromLevel)
            problem = fmt::format("\"fromLevel\" {0} does not come after band \"{1}\"'s {2}", band.fromLevel,
                                  bands.back().name, bands.back().fromLevel);
        if (!problem.empty()) {
            // One bad band drops the whole plan, the sound bands before it included.
            LogRecordError(kLevelPlanTable, name, problem);
            return std::nullopt;
        }
        bands.push_back(std::move(band));
    }
    return LevelPlan(std::move(bands));
}
