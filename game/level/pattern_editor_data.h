#pragma once
// PatternEditorData: one unit of a map pattern as its resource stores it, and the reading of
// a pattern resource's text: a JSON array of units, each an object with "UnitName" (string),
// "Pos" and "Rotation" (objects with number members "x", "y", "z") and "PackData" (string).
// A missing member keeps the construction value.

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PatternEditorData {
    std::string UnitName;  // a PatternType name, or "EndPos"
    glm::vec3 Pos{0.0f};
    glm::vec3 Rotation{0.0f};  // Euler angles in degrees
    std::string PackData;
};

// The units of a pattern text, or nothing with `problem` saying what is wrong.
std::optional<std::vector<PatternEditorData>> ReadPatternEditorDatas(std::string_view text, std::string& problem);
