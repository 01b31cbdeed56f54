#pragma once
// LevelPlanMgr: the service that holds the level plan, read once per process from the table
// LevelPlan, and hands out the band of a level number. Until a plan is read every level is
// the plain level.

#include "game/level/clear_path.h"
#include "game/level/level_plan.h"

#include "engine/core/component.h"

class LevelPlanMgr : public engine::Component {
public:
    // Reads the table and checks every map pattern it names; false, after the error line,
    // when the table is missing or broken or a pattern is.
    bool Load(const ClearPathRules& rules);
    void SetPlan(LevelPlan plan) { m_plan = std::move(plan); }
    const LevelPlan& Plan() const { return m_plan; }
    const LevelBand& BandFor(int levelNumber) const { return m_plan.BandFor(levelNumber); }

private:
    LevelPlan m_plan;
};
