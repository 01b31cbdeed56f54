// The coin crowd through the count gates, played whole by the bot: each gate changes the crowd
// by its arithmetic, the crowd's coins reach the report, a win pays them times the strip's step.

#include "app/level_report.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/level/coin_crowd.h"
#include "game/level/final_result_scene.h"
#include "game/level/gate_arithmetic.h"
#include "game/level/gate_row_places.h"
#include "game/level/level_object.h"
#include "game/level/level_reward.h"
#include "game/level/multiplier_strip.h"
#include "game/level/player_controller.h"
#include "game/scenes/game_content.h"
#include "game/scenes/main_game_scene.h"
#include "game/scenes/main_game_tuning.h"
#include "tests/e2e/game_fixture.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

namespace {

class CoinGatesTest : public GameFixture {
protected:
    void StartAt(int levelNumber, AutoplayMode mode) {
        StartWorld(kBootScene, mode);
        Kavo::Singleton<PlayerDataMgr>::Instance().SetMapLevel(levelNumber);
        levels.emplace(report, true);
    }
    static MainGameMgr& Game() { return *MainGameMgr::Instance(); }
    bool InPlay() { return MainGameMgr::Instance() && Game().State() == GameState::Play; }
    nlohmann::json LastLine() const {
        std::istringstream in(report.str());
        std::string line;
        for (std::string next; std::getline(in, next);) line = next;
        return nlohmann::json::parse(line);
    }

    // The gate of the row that the crowd runs through: the one whose middle is nearest its lane.
    static const CountGatePlan& GateTaken(const GateRowPlan& row, float laneX) {
        size_t taken = 0;
        for (size_t i = 1; i < row.gates.size(); ++i)
            if (std::abs(GateCentreX(i, row.gates.size(), kTrackHalfWidth) - laneX) <
                std::abs(GateCentreX(taken, row.gates.size(), kTrackHalfWidth) - laneX))
                taken = i;
        return row.gates[taken];
    }

    struct Finish {
        int32_t crowdCoins = 0;
        int32_t multiplier = 1;  // the strip's, where the chef stopped
    };

    // Plays the level to the chef's stop; before each row of gates (the chef at the row, the
    // crowd's lane settled, its front not yet in) the count must be what the gate before made,
    // and at the stop what the last one made.
    Finish PlayCheckingEachGate() {
        EXPECT_TRUE(RunUntil([&] { return InPlay(); }));
        const std::vector<LevelLayout::GateRowPlace> rows = Game().m_levelObject->Layout().gateRows;
        EXPECT_FALSE(rows.empty());
        const CoinCrowd& crowd = *CoinCrowd::Instance();
        std::optional<int32_t> expected;
        for (const LevelLayout::GateRowPlace& place : rows) {
            EXPECT_TRUE(RunUntil([&] { return PlayerController::Instance()->GetTransform().Position().z >= place.z; }));
            if (expected) {
                EXPECT_EQ(crowd.Count(), *expected) << "before the row at z " << place.z;
            }
            const CountGatePlan& gate = GateTaken(place.row, crowd.LaneX());
            expected = CountAfterGate(gate.kind, gate.value, crowd.Count());
        }
        EXPECT_TRUE(RunUntil([&] { return Game().State() == GameState::Finish; }));
        EXPECT_EQ(crowd.Count(), expected.value_or(-1));
        const MultiplierStrip& strip = *Game().m_finalResultScene->m_multiplierStrip;
        const float stoppedAt = PlayerController::Instance()->GetTransform().Position().z;
        EXPECT_EQ(strip.MultiplierAt(stoppedAt), strip.Steps()[strip.StepReached(crowd.Count())]);
        return {crowd.Count(), strip.MultiplierAt(stoppedAt)};
    }

    std::ostringstream report;
    std::optional<LevelReport> levels;
};

class CoinGatesByModeTest : public CoinGatesTest, public ::testing::WithParamInterface<AutoplayMode> {};

// Three rows at level 12: the perfect run takes the better gate of each pair, the random one
// whichever it draws, the missing one the worse; either way each row changes the crowd by the
// gate's arithmetic, and the report and the coins agree: a win pays the dish's coins and the
// crowd's, times the step the chef stopped on; a loss pays none.
TEST_P(CoinGatesByModeTest, EachGateChangesTheCrowdByItsArithmeticAndTheWinPaysTheCrowd) {
    const AutoplayMode mode = GetParam();
    StartAt(12, mode);
    const int32_t before = Kavo::Singleton<PlayerDataMgr>::Instance().Coin();
    const Finish finish = PlayCheckingEachGate();
    ASSERT_TRUE(RunUntil([&] { return levels->LevelsFinished() == 1; }, 60 * 60 * 2));
    const nlohmann::json line = LastLine();
    EXPECT_EQ(line["crowdCoins"], finish.crowdCoins);
    const bool won = line["won"].get<bool>();
    const int32_t paid = LevelReward(won, kMainGameTuning.winCoins, finish.crowdCoins, finish.multiplier);
    EXPECT_EQ(line["coins"], paid);
    EXPECT_EQ(line["total"], before + paid);
    EXPECT_EQ(Kavo::Singleton<PlayerDataMgr>::Instance().Coin(), before + paid);
    if (mode == AutoplayMode::Perfect) {
        EXPECT_TRUE(won);
        EXPECT_GT(finish.crowdCoins, kMainGameTuning.crowdStartCoins);
        EXPECT_GT(finish.multiplier, 1);
    }
    if (mode == AutoplayMode::Miss) {
        EXPECT_EQ(paid, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, CoinGatesByModeTest,
                         ::testing::Values(AutoplayMode::Perfect, AutoplayMode::Random, AutoplayMode::Miss));

}  // namespace
