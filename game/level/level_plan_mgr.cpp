/*
 * Turns the plan table's text into a plan and takes it over only once every pattern it names has
 * passed its check; a failed load keeps the former plan.
 */
#include "game/level/level_plan_mgr.h"

#include "game/data/table_text.h"
#include "game/level/pattern_check.h"

bool LevelPlanMgr::Load(const ClearPathRules& rules) {
    const std::optional<std::string> text = Kavo::Database::LoadTableText(kLevelPlanTable);
    if (!text) return false;
    std::optional<LevelPlan> plan = ReadLevelPlan(*text);
    if (!plan) return false;
    for (const int32_t idx : plan->PatternIdxs())
        if (!CheckMapPattern(idx, rules)) return false;
    m_plan = std::move(*plan);
    return true;
}
