/*
 * Loads a pattern's text, parses it into units, and tests their footprints for a way through. Each
 * stage needs the result of the one before, so the first problem ends the check and is the only
 * one logged here.
 */
#include "game/level/pattern_check.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ui/consts.h"

#include <fmt/format.h>

#include <algorithm>

bool CheckMapPattern(int32_t patternIdx, const ClearPathRules& rules) {
    const std::string path = fmt::format(fmt::runtime(Consts::Resource::MapPattern), patternIdx);
    // Returns false so that each failing stage can log and leave in one statement.
    const auto fail = [&path](const std::string& problem) {
        engine::Log::Error("Map pattern {0}: {1}", path, problem);
        return false;
    };
    const std::optional<std::string> text = engine::World::Current().GetResources().LoadText(path);
    if (!text) return fail("the resource is missing or cannot be read");
    std::string problem;
    const std::optional<std::vector<PatternEditorData>> units = ReadPatternEditorDatas(*text, problem);
    if (!units) return fail(problem);
    if (std::none_of(units->begin(), units->end(), [](const PatternEditorData& unit) { return unit.UnitName == "EndPos"; }))
        return fail("it has no EndPos unit");
    // Like the parser above, this fills problem when it returns nothing.
    const std::optional<std::vector<Footprint>> footprints = FootprintsOf(*units, problem);
    if (!footprints) return fail(problem);
    float blockedAt = 0.0f;
    if (!FindClearPath(*footprints, rules, blockedAt))
        return fail(fmt::format("it blocks every way through at z {0}", blockedAt));
    return true;
}
