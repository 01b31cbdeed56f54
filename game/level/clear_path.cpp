#include "game/level/clear_path.h"

#include "game/level/obstacle_kind.h"
#include "game/level/pattern_type.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {

struct Span {
    float from;
    float to;
};

struct Row {
    float fromZ;
    float toZ;
    std::vector<Span> blocked;  // x spans the runner's middle may not be in
};

// The obstacles grown by the runner's clearance, joined into rows where they overlap along
// the track.
std::vector<Row> RowsOf(std::span<const Footprint> obstacles, float clearance) {
    std::vector<Footprint> sorted(obstacles.begin(), obstacles.end());
    std::sort(sorted.begin(), sorted.end(), [](const Footprint& a, const Footprint& b) { return a.minZ < b.minZ; });
    std::vector<Row> rows;
    for (const Footprint& f : sorted) {
        const Span across{f.minX - clearance, f.maxX + clearance};
        if (!rows.empty() && f.minZ - clearance <= rows.back().toZ) {
            rows.back().toZ = std::max(rows.back().toZ, f.maxZ + clearance);
            rows.back().blocked.push_back(across);
        } else {
            rows.push_back({f.minZ - clearance, f.maxZ + clearance, {across}});
        }
    }
    return rows;
}

// The spans of `reach` outside every blocked span.
std::vector<Span> Subtract(std::vector<Span> reach, const std::vector<Span>& blocked) {
    for (const Span& cut : blocked) {
        std::vector<Span> left;
        for (const Span& s : reach) {
            if (cut.to <= s.from || cut.from >= s.to) {
                left.push_back(s);
                continue;
            }
            if (s.from < cut.from) left.push_back({s.from, cut.from});
            if (cut.to < s.to) left.push_back({cut.to, s.to});
        }
        reach = std::move(left);
    }
    return reach;
}

// Every span widened by `by` on both sides, kept on the track and joined where they meet.
std::vector<Span> Widen(const std::vector<Span>& spans, float by, float limit) {
    std::vector<Span> wide;
    for (const Span& s : spans) {
        const Span w{std::max(s.from - by, -limit), std::min(s.to + by, limit)};
        if (!wide.empty() && w.from <= wide.back().to)
            wide.back().to = std::max(wide.back().to, w.to);
        else
            wide.push_back(w);
    }
    return wide;
}

float Nearest(const std::vector<Span>& spans, float x) {
    float best = spans.front().from;
    for (const Span& s : spans) {
        const float at = std::clamp(x, s.from, s.to);
        if (std::abs(at - x) < std::abs(best - x)) best = at;
    }
    return best;
}

}  // namespace

std::optional<std::vector<PathRow>> FindClearPath(std::span<const Footprint> obstacles, const ClearPathRules& rules,
                                                  float& blockedAtZ) {
    const float clearance = rules.runnerRadius + rules.margin;
    const float limit = rules.trackHalfWidth - clearance;
    const std::vector<Row> rows = RowsOf(obstacles, clearance);
    // The spans of x the runner can hold through each row, having passed the rows before it.
    std::vector<std::vector<Span>> reachable;
    std::vector<Span> reach{{-limit, limit}};
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) reach = Widen(reachable.back(), rules.slope * (rows[i].fromZ - rows[i - 1].toZ), limit);
        reach = Subtract(std::move(reach), rows[i].blocked);
        if (reach.empty()) {
            blockedAtZ = rows[i].fromZ;
            return std::nullopt;
        }
        reachable.push_back(reach);
    }
    // Back from the last row, the x of each row nearest the one after it (the middle of the
    // track for the last), so each slide between rows is as short as it can be.
    std::vector<PathRow> path(rows.size());
    float next = 0.0f;
    for (size_t i = rows.size(); i-- > 0;) {
        next = Nearest(reachable[i], next);
        path[i] = {rows[i].fromZ, rows[i].toZ, next};
    }
    return path;
}

std::optional<std::vector<Footprint>> FootprintsOf(std::span<const PatternEditorData> units, std::string& problem) {
    std::vector<Footprint> footprints;
    for (size_t i = 0; i < units.size(); ++i) {
        const PatternEditorData& unit = units[i];
        if (unit.UnitName != EnumHelper::Name(PatternType::Obstacle)) continue;
        const std::optional<ObstacleKind> kind = ObstacleKindOf(unit.PackData);
        if (!kind) {
            problem = fmt::format("unit {0}: \"{1}\" names no obstacle ({2})", i, unit.PackData, ObstacleKindNames());
            return std::nullopt;
        }
        const ObstacleShape& shape = ShapeOf(*kind);
        // The box's corners turned about the unit's up axis; the sweep is along the pattern's x.
        const float turn = glm::radians(unit.Rotation.y);
        const float c = std::abs(std::cos(turn));
        const float s = std::abs(std::sin(turn));
        const float halfX = 0.5f * (shape.size.x * c + shape.size.y * s) + shape.sweep;
        const float halfZ = 0.5f * (shape.size.x * s + shape.size.y * c);
        footprints.push_back({unit.Pos.x - halfX, unit.Pos.x + halfX, unit.Pos.z - halfZ, unit.Pos.z + halfZ});
    }
    return footprints;
}
