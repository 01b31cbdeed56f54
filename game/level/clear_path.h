#pragma once
// ClearPath: the way a runner takes through a map pattern's obstacles. The obstacles that
// overlap along the track make one row; the runner holds one x while it passes a row and
// slides across between rows, no faster sideways than `slope` units for each unit ahead. A
// pattern that leaves no such way blocks the track.

#include "game/level/pattern_editor_data.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// What a runner needs to pass: set by the scene builder, from the track and the chef.
struct ClearPathRules {
    float trackHalfWidth = 5.0f;  // from the track's middle to a wall
    float runnerRadius = 0.4f;
    float margin = 0.25f;  // kept free around the runner on every side
    float slope = 0.6f;    // sideways per unit ahead, well inside the chef's 45° heading
};

// The ground an obstacle takes, pattern-local: its box turned by its rotation, and a moving
// obstacle's whole sweep.
struct Footprint {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;
};

// One row passed at x, from fromZ to toZ (the runner's middle, its clearance included).
struct PathRow {
    float fromZ = 0.0f;
    float toZ = 0.0f;
    float x = 0.0f;
};

// The rows of the way through, in running order; nothing when the obstacles block every way,
// with `blockedAtZ` the start of the row that cannot be passed.
std::optional<std::vector<PathRow>> FindClearPath(std::span<const Footprint> obstacles, const ClearPathRules& rules,
                                                  float& blockedAtZ);

// The footprints of a pattern's obstacle units, or nothing with `problem` naming a unit whose
// settings name no obstacle.
std::optional<std::vector<Footprint>> FootprintsOf(std::span<const PatternEditorData> units, std::string& problem);
