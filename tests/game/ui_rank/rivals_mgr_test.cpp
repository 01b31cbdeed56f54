// The four rivals: distinct names from the name list with flags, coin totals at their own
// paces, and the board of the player among them by coins.

#include "rank_test_world.h"

#include "game/core/singleton.h"
#include "game/ui/player_name_mgr.h"
#include "game/ui/rivals_mgr.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class RivalsMgrTest : public rank_test::RankWorldTest {
protected:
    static RivalsMgr& Rivals() { return Kavo::Singleton<RivalsMgr>::Instance(); }
};

TEST_F(RivalsMgrTest, FourRivalsWithDistinctNamesFromTheListAndKnownFlags) {
    const auto& rivals = Rivals().Rivals();
    ASSERT_EQ(rivals.size(), 4u);
    const std::vector<std::string>& codes = Kavo::Singleton<PlayerNameMgr>::Instance().Flags();
    std::set<std::string> names;
    for (const RivalsMgr::Rival& rival : rivals) {
        EXPECT_FALSE(rival.name.empty());
        EXPECT_NE(std::find(codes.begin(), codes.end(), rival.flag), codes.end()) << rival.flag;
        names.insert(rival.name);
    }
    EXPECT_EQ(names.size(), 4u);
    EXPECT_NE(std::find(codes.begin(), codes.end(), Rivals().PlayerFlag()), codes.end());
    // Drawn once: asking again gives the same rivals.
    EXPECT_EQ(Rivals().Rivals().front().name, rivals.front().name);
}

// With the paces 80, 125, 180 and 260 a level, the rivals hold 400, 625, 900 and 1300 coins
// after level 5; the player stands ahead of a rival with as many coins.
TEST_F(RivalsMgrTest, TheBoardRanksThePlayerAmongTheRivalsByCoins) {
    const struct {
        int playerCoins;
        int playerRank;
    } cases[] = {{0, 5}, {399, 5}, {400, 4}, {625, 3}, {1299, 2}, {1300, 1}, {5000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playerCoins);
        const std::vector<RankEntry> board = Rivals().RankAfter(5, "Ana", c.playerCoins);
        ASSERT_EQ(board.size(), 5u);
        int locals = 0;
        for (size_t i = 0; i < board.size(); ++i) {
            EXPECT_EQ(board[i].data.Rank, static_cast<int>(i) + 1);
            if (i > 0) {
                EXPECT_GE(board[i - 1].coins, board[i].coins);
            }
            if (!board[i].data.IsLocalPlayer) continue;
            ++locals;
            EXPECT_EQ(board[i].data.Rank, c.playerRank);
            EXPECT_EQ(board[i].data.Name, "Ana");
            EXPECT_EQ(board[i].coins, c.playerCoins);
            EXPECT_EQ(board[i].flag, Rivals().PlayerFlag());
        }
        EXPECT_EQ(locals, 1);
    }
}

TEST_F(RivalsMgrTest, WithoutANameListTheRivalsAreNumbered) {
    const test_support::TempFolder empty("rivals");
    world.GetResources().SetRoot(empty.Path());
    const auto& rivals = Rivals().Rivals();
    ASSERT_EQ(rivals.size(), 4u);
    for (size_t i = 0; i < rivals.size(); ++i) EXPECT_EQ(rivals[i].name, "Chef " + std::to_string(i + 1));
}

}  // namespace
