#include "game/level/level_plan_mgr.h"

#include "game/data/table_text.h"

bool LevelPlanMgr::Load() {
    const std::optional<std::string> text = Kavo::Database::LoadTableText(kLevelPlanTable);
    if (!text) return false;
    std::optional<LevelPlan> plan = ReadLevelPlan(*text);
    if (!plan) return false;
    m_plan = std::move(*plan);
    return true;
}
