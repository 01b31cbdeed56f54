/*
 * Answers which band holds for a level and which patterns a plan names.
 */
#include "game/level/level_plan.h"

#include <algorithm>

const LevelBand& LevelPlan::PlainLevel() {
    static const LevelBand plain;
    return plain;
}

const LevelBand& LevelPlan::BandFor(int levelNumber) const {
    const LevelBand* holding = &PlainLevel();
    // The last match wins, so the bands must rise: from 1, 5 and 10, level 7 gets the band from 5.
    for (const LevelBand& band : m_bands)
        if (band.fromLevel <= levelNumber) holding = &band;
    return *holding;
}

std::vector<int32_t> LevelPlan::PatternIdxs() const {
    std::vector<int32_t> idxs;
    for (const LevelBand& band : m_bands)
        for (const PatternSlotPlan& slot : band.patterns) idxs.insert(idxs.end(), slot.patterns.begin(), slot.patterns.end());
    // unique drops only neighbouring duplicates, hence the sort.
    std::sort(idxs.begin(), idxs.end());
    idxs.erase(std::unique(idxs.begin(), idxs.end()), idxs.end());
    return idxs;
}
