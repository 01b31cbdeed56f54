// Levels that count, played whole by the bot: the level number, the plan's bands, obstacles.

#include "app/level_report.h"
#include "game/core/event_listener.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/level/level_object.h"
#include "game/level/level_plan_mgr.h"
#include "game/level/player_controller.h"
#include "game/scenes/game_content.h"
#include "game/ui/consts.h"
#include "tests/e2e/game_fixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

namespace {

class LevelPlanPlayTest : public GameFixture {
protected:
    // Starts at the level number; the report's lines go to `report`.
    void StartAt(int levelNumber, AutoplayMode mode) {
        StartWorld(kBootScene, mode);
        Kavo::Singleton<PlayerDataMgr>::Instance().SetMapLevel(levelNumber);
        levels.emplace(report, true);
    }
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(report.str());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    static MainGameMgr& Game() { return *MainGameMgr::Instance(); }
    static const LevelBand& PlannedBand(int number) { return Kavo::Singleton<LevelPlanMgr>::Instance().BandFor(number); }
    bool InPlay() { return MainGameMgr::Instance() && Game().State() == GameState::Play; }

    std::ostringstream report;
    std::optional<LevelReport> levels;
};

// Every level won and the next number stored at once; each level runs at the speed and
// spacing of its band, with the band's patterns laid; the totals add up the reported coins,
// the coin crowd's among them.
TEST_F(LevelPlanPlayTest, TwentyPerfectLevelsFromTheFirstAreAllWonWithTheirBands) {
    StartAt(1, AutoplayMode::Perfect);
    bool obstaclesSeen = false;
    for (int number = 1; number <= 20; ++number) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(RunUntil([&] { return InPlay() && Game().LevelNumber() == number; }));
        EXPECT_EQ(Kavo::Singleton<PlayerDataMgr>::Instance().MapLevel(), number);
        const LevelBand& band = PlannedBand(number);
        EXPECT_EQ(PlayerController::Instance()->m_speed, band.tuning.runSpeed);
        const LevelLayout& layout = Game().m_levelObject->Layout();
        EXPECT_EQ(Game().m_levelObject->m_doorDistance, band.tuning.doorPairSpacing);
        // Pairs with nothing between them stand one spacing apart.
        float closest = layout.stageZ;
        for (size_t i = 1; i < layout.doorPairZ.size(); ++i)
            closest = std::min(closest, layout.doorPairZ[i] - layout.doorPairZ[i - 1]);
        EXPECT_FLOAT_EQ(closest, band.tuning.doorPairSpacing);
        EXPECT_EQ(layout.patternRoots.empty(), band.patterns.empty());
        obstaclesSeen = obstaclesSeen || !layout.patternRoots.empty();
        if (number < 3) {
            EXPECT_TRUE(layout.patternRoots.empty());
        }
        ASSERT_TRUE(RunUntil([&] { return levels->LevelsFinished() == number; }));
    }
    EXPECT_TRUE(obstaclesSeen);
    EXPECT_EQ(Kavo::Singleton<PlayerDataMgr>::Instance().MapLevel(), 21);
    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 20u);
    int coins = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["levelNumber"], static_cast<int>(i) + 1);
        EXPECT_TRUE(lines[i]["won"].get<bool>());
        EXPECT_EQ(lines[i]["obstaclesHit"], 0);
        // The coin crowd comes with the gates, and its coins are part of the level's.
        EXPECT_EQ(lines[i]["crowdCoins"].get<int>() > 0, !PlannedBand(static_cast<int>(i) + 1).gates.empty());
        EXPECT_GT(lines[i]["coins"].get<int>(), lines[i]["crowdCoins"].get<int>());
        coins += lines[i]["coins"].get<int>();
        EXPECT_EQ(lines[i]["total"], coins);
    }
}

// At random the chef runs into obstacles: each hit knocks the top ingredient off, and the
// dish is judged on what is left; a lost level is played again under the same number.
TEST_F(LevelPlanPlayTest, ARandomRunHitsObstaclesAndTheStackAndTheReportAgree) {
    StartAt(12, AutoplayMode::Random);
    int pickups = 0;
    int hits = 0;
    int knocked = 0;
    Kavo::Event::EventListener listener;
    listener.ListenForEvent(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, [&](const Kavo::Event::EventData&) { ++pickups; });
    // Before the chef's own reaction: the stack as it stands at the hit.
    listener.ListenForEvent(
        EGameEventTypes::ON_PLAYER_HIT_OBSTACLE,
        [&](const Kavo::Event::EventData&) {
            ++hits;
            knocked += PlayerController::Instance()->CarryIngredients.empty() ? 0 : 1;
        },
        false, 100);
    ASSERT_TRUE(RunUntil([&] { return levels->LevelsFinished() == 3; }, 60 * 60 * 3));
    const std::vector<nlohmann::json> lines = Lines();
    int reportedHits = 0;
    size_t carried = 0;
    for (const nlohmann::json& line : lines) {
        reportedHits += line["obstaclesHit"].get<int>();
        carried += line["carried"].size();
        if (!line["won"].get<bool>()) {
            EXPECT_EQ(line["levelNumber"], lines.front()["levelNumber"]);
        }
    }
    EXPECT_EQ(lines.front()["levelNumber"], 12);
    EXPECT_GT(hits, 0);
    EXPECT_GT(knocked, 0);
    EXPECT_EQ(reportedHits, hits);
    EXPECT_EQ(carried, static_cast<size_t>(pickups - knocked));
}

}  // namespace
