/*
 * Stands the count gates, then the coin pile, then the multiplier strip, in that order. Each row
 * of gates is handed to the crowd as it is built, so the crowd knows its rows before its coins go
 * down.
 */
#include "game/level/coin_gate_course.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/level/coin_crowd.h"
#include "game/level/gate_row_places.h"
#include "game/level/level_object.h"
#include "game/level/level_plan.h"
#include "game/level/multiplier_strip.h"

#include <vector>

void CoinGateCourse::Lay(const LevelLayout& layout, const LevelBand& band, float spacing, float& stageZ) {
    LayGateRows(layout);
    // With the first row at z 40 and a spacing of 20, the pile starts at z 30.
    if (m_crowd && !layout.gateRows.empty()) m_crowd->Lay(layout.gateRows.front().z - spacing / 2, m_startCoins);
    if (m_strip && !band.multiplierStrip.empty()) {
        m_strip->Lay(stageZ - m_finishLineBeforeStage, band.multiplierStrip);
        // Moved only after the strip is placed, because the strip's start is measured back from
        // the old stageZ.
        stageZ += m_strip->Length();
    }
}

void CoinGateCourse::LayGateRows(const LevelLayout& layout) {
    if (!m_buildGate) return;
    engine::World& world = GetGameObject().GetWorld();
    for (const LevelLayout::GateRowPlace& place : layout.gateRows) {
        const size_t count = place.row.gates.size();
        std::vector<float> centres;
        for (size_t i = 0; i < count; ++i) {
            const CountGatePlan& plan = place.row.gates[i];
            engine::GameObject& gate = m_buildGate(world, plan.kind, plan.value, GateHalfWidth(count, m_trackHalfWidth));
            gate.GetTransform().SetParent(&GetTransform(), false);
            centres.push_back(GateCentreX(i, count, m_trackHalfWidth));
            gate.GetTransform().SetPosition({centres.back(), 0.0f, place.z});
        }
        // The centres are given away here, so each gate takes its position from them first.
        if (m_crowd) m_crowd->AddGateRow(place.z, std::move(centres));
    }
}
