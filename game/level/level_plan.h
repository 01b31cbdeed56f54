#pragma once
// LevelPlan: what the levels hold, by bands of level numbers, as the table LevelPlan gives it
// (read by ReadLevelPlan below). A band holds from its first level number up to the next band's;
// the last band holds for every level after it. A level before the first band, and a band that
// names nothing, is the plain level: the door pairs and the result.
//
// The places along the track are counted in door pairs: "afterDoorPair": k stands between
// pair k and pair k + 1 (from 1), 0 before the first pair; k at or past the level's last pair,
// or no "afterDoorPair" at all, stands after the last pair, before the finish. What shares a
// place is laid in the plan's order, map patterns first, then count gates.

#include "game/level/change_count_action.h"
#include "game/level/level_tuning.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int32_t kAfterLastDoorPair = std::numeric_limits<int32_t>::max();

// Map patterns laid end to end at one place: all of them in order, or `pick` of them drawn at
// random (in the list's order).
struct PatternSlotPlan {
    int32_t afterDoorPair = kAfterLastDoorPair;
    std::vector<int32_t> patterns;
    int32_t pick = 0;  // 0: every pattern of the list
};

struct CountGatePlan {
    ChangeCountAction kind = ChangeCountAction::Multiple;
    int32_t value = 1;
};

// Count gates side by side across the track, left to right.
struct GateRowPlan {
    int32_t afterDoorPair = kAfterLastDoorPair;
    std::vector<CountGatePlan> gates;
};

struct LevelBand {
    std::string name;  // the band's member name in the table
    int32_t fromLevel = 1;
    LevelTuning tuning;
    std::vector<PatternSlotPlan> patterns;
    std::vector<GateRowPlan> gates;
    std::vector<int32_t> multiplierStrip;  // the coin multipliers of the strip at the end, in running order
    int32_t rankBoardEvery = 0;            // the rank board after every won level whose number it divides; 0 never

    bool ShowsRankBoardAfter(int levelNumber) const {
        return rankBoardEvery > 0 && levelNumber % rankBoardEvery == 0;
    }
};

class LevelPlan {
public:
    LevelPlan() = default;
    // The bands in rising order of their first level.
    explicit LevelPlan(std::vector<LevelBand> bands) : m_bands(std::move(bands)) {}

    // The band that holds for the level number; the plain level's before the first band.
    const LevelBand& BandFor(int levelNumber) const;
    const std::vector<LevelBand>& Bands() const { return m_bands; }
    // Every map pattern the plan names, each once, in rising order.
    std::vector<int32_t> PatternIdxs() const;

    // The plain level: default tuning and nothing between the door pairs.
    static const LevelBand& PlainLevel();

private:
    std::vector<LevelBand> m_bands;
};

// The plan of the table's text, or nothing after an error line that names the table, the band
// and what is wrong. The text is one JSON object, one member per band, in rising order of
// "fromLevel"; an empty object is a plan without bands. A band's members (all but "fromLevel"
// may be left out):
//   "fromLevel": whole number >= 1      "runSpeed", "doorPairSpacing": numbers > 0
//   "patterns": [{"afterDoorPair": k, "patterns": [map pattern numbers], "pick": n}]
//   "gates": [{"afterDoorPair": k, "row": [{"kind": "Multiple"|"Add"|"Sub"|"Divide", "value": v}]}]
//            (1 to 3 gates a row; a value >= 0, >= 1 for Divide)
//   "multiplierStrip": [whole numbers >= 1]     "rankBoardEvery": whole number >= 0
std::optional<LevelPlan> ReadLevelPlan(std::string_view text);

inline constexpr const char* kLevelPlanTable = "LevelPlan";
