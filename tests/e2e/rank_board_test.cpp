// The rank board between a won level and the next: shown where the level plan asks for it,
// never after a lost level, the player's row placed by the stored coins and highlighted, and
// the bot taps its continue as it taps the finish window's next.

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/event_listener.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/level/level_plan_mgr.h"
#include "game/ui/consts.h"
#include "game/ui/player_rank_unit.h"
#include "game/ui/rivals_mgr.h"
#include "game/ui/runner_io_end_ui.h"
#include "game/ui/ui_mgr.h"
#include "tests/e2e/game_fixture.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kFirstLevel = 4;

class RankBoardTest : public GameFixture {
protected:
    // Boots at level 4 and, once its start screen is up, puts one band of the given
    // rankBoardEvery in the plan for every later level (level 4 keeps the shipped plan, whose
    // board comes from level 5 on).
    void StartWithBoardEvery(int every, AutoplayMode mode) {
        StartWorld(kBootScene, mode);
        Kavo::Singleton<PlayerDataMgr>::Instance().SetMapLevel(kFirstLevel);
        ASSERT_TRUE(RunUntil([] { return MainGameMgr::Instance() != nullptr; }));
        LevelBand band;
        band.name = "test";
        band.rankBoardEvery = every;
        Kavo::Singleton<LevelPlanMgr>::Instance().SetPlan(LevelPlan({band}));
    }

    // A new game from scratch, as SetUp gives the first.
    void FreshGame() {
        TearDown();
        SetUp();
    }

    static const RunnerIOEndUI* ShownBoard() {
        UIMgr* ui = UIMgr::Instance();
        const RunnerIOEndUI* board = ui ? ui->FindUI<RunnerIOEndUI>(Consts::UI::RunnerIOEndUI) : nullptr;
        return board && board->Actived() ? board : nullptr;
    }

    // Plays until `count` levels have started after the first, noting the level number under
    // every board that shows.
    std::set<int> PlayLevels(int count) {
        std::set<int> boards;
        int started = 0;
        int lastLoad = world->SceneLoadCount();
        EXPECT_TRUE(RunUntil(
            [&] {
                if (ShownBoard()) boards.insert(MainGameMgr::Instance()->LevelNumber());
                if (world->SceneLoadCount() != lastLoad) {
                    lastLoad = world->SceneLoadCount();
                    ++started;
                }
                return started == count;
            },
            60 * 60 * count));
        return boards;
    }
};

TEST_F(RankBoardTest, ShowsAfterTheWonLevelsThePlanNamesAndNeverAfterALoss) {
    const struct {
        int every;
        AutoplayMode mode;
        std::set<int> boardsAfter;
    } cases[] = {
        {5, AutoplayMode::Perfect, {5}},     // levels 4, 5, 6, 7: only 5
        {2, AutoplayMode::Perfect, {6}},     // 4 under the shipped plan, then 6
        {1, AutoplayMode::Perfect, {5, 6, 7}},
        {0, AutoplayMode::Perfect, {}},
        {1, AutoplayMode::Miss, {}},         // every level lost: level 4 again and again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "every " << c.every << ", mode " << static_cast<int>(c.mode));
        FreshGame();
        StartWithBoardEvery(c.every, c.mode);
        EXPECT_EQ(PlayLevels(4), c.boardsAfter);
        const int won = c.mode == AutoplayMode::Perfect ? 4 : 0;
        // The bot went past every board: each level that started was the one after the last.
        EXPECT_EQ(Kavo::Singleton<PlayerDataMgr>::Instance().MapLevel(), kFirstLevel + won);
    }
}

TEST_F(RankBoardTest, ThePlayersRowStandsWhereTheStoredCoinsPlaceItAndIsHighlighted) {
    StartWithBoardEvery(5, AutoplayMode::Perfect);
    // Enough to stand among the rivals after level 5 (400, 625, 900 and 1300 coins).
    Kavo::Singleton<PlayerDataMgr>::Instance().SetCoin(700);
    ASSERT_TRUE(RunUntil([] { return ShownBoard() != nullptr; }, 60 * 60 * 3));
    const RunnerIOEndUI& board = *ShownBoard();
    EXPECT_EQ(MainGameMgr::Instance()->LevelNumber(), 5);
    EXPECT_FALSE(UIMgr::Instance()->GetUI<UIWindow>(Consts::UI::FinishUI)->Actived());

    const int playerCoins = Kavo::Singleton<PlayerDataMgr>::Instance().Coin();
    int ahead = 0;
    for (const RivalsMgr::Rival& rival : Kavo::Singleton<RivalsMgr>::Instance().Rivals())
        ahead += RivalsMgr::RivalCoins(rival, 5) > playerCoins ? 1 : 0;
    ASSERT_EQ(board.Units().size(), 5u);
    std::optional<size_t> playerRow;
    long previousCoins = -1;
    for (size_t i = 0; i < board.Units().size(); ++i) {
        const PlayerRankUnit& row = *board.Units()[i];
        ASSERT_TRUE(row.GetGameObject().ActiveSelf()) << i;
        const long coins = std::stol(row.m_coinTxt->GetText());
        if (i > 0) {
            EXPECT_LE(coins, previousCoins) << "row " << i;
        }
        previousCoins = coins;
        EXPECT_NE(row.m_flagImg->GetSprite(), nullptr) << "row " << i;
        EXPECT_EQ(row.m_playerBg->ActiveSelf(), !row.m_normalBg->ActiveSelf()) << "row " << i;
        if (!row.m_playerBg->ActiveSelf()) continue;
        EXPECT_FALSE(playerRow.has_value()) << "a second highlighted row " << i;
        playerRow = i;
        EXPECT_EQ(row.m_nameTxt->GetText(), Kavo::Singleton<PlayerDataMgr>::Instance().Name());
        EXPECT_EQ(coins, playerCoins);
    }
    ASSERT_TRUE(playerRow.has_value());
    EXPECT_EQ(*playerRow, static_cast<size_t>(ahead));
    EXPECT_GT(ahead, 0);
    EXPECT_LT(ahead, 4);

    // The bot reads the board until its rows have landed, then its tap on continue leads on
    // to level 6.
    std::vector<bool> landedAtContinue;
    Kavo::Event::EventListener listener;
    listener.ListenForEvent(EGameEventTypes::ON_CLICK_RUNNER_END_UI_CONTINUE,
                            [&](const Kavo::Event::EventData&) { landedAtContinue.push_back(ShownBoard()->RowsLanded()); });
    ASSERT_TRUE(RunUntil([] { return MainGameMgr::Instance() && MainGameMgr::Instance()->LevelNumber() == 6; }));
    EXPECT_EQ(landedAtContinue, std::vector<bool>{true});
    listener.Destroy();
}

}  // namespace
