/*
 * Draws the rivals once, on first use, and ranks them with the player by coins. An empty m_rivals
 * means nothing is drawn yet, and both getters test it, so names and flags stay the same from one
 * board to the next. Only the coin totals are worked out anew, from the level number.
 */
#include "game/ui/rivals_mgr.h"

#include "game/core/singleton.h"
#include "game/ui/player_name_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {
// Draws for a rival's name before two alike are let stand.
constexpr int kNameTries = 8;
}  // namespace

const std::vector<RivalsMgr::Rival>& RivalsMgr::Rivals() {
    if (m_rivals.empty()) Draw();
    return m_rivals;
}

const std::string& RivalsMgr::PlayerFlag() {
    if (m_rivals.empty()) Draw();
    return m_playerFlag;
}

void RivalsMgr::Draw() {
    PlayerNameMgr& names = Kavo::Singleton<PlayerNameMgr>::Instance();
    names.Init();
    m_playerFlag = names.PickRandomFlagCode();
    for (int i = 0; i < kRivalCount; ++i) {
        std::string name;
        // Stops at the first name that is neither empty nor held by an earlier rival. After eight
        // misses the last draw stands, even if it repeats a name.
        for (int tries = 0; tries < kNameTries; ++tries) {
            name = names.PickRandomNames(1).front().value_or(std::string());
            const bool taken = std::any_of(m_rivals.begin(), m_rivals.end(),
                                           [&name](const Rival& rival) { return rival.name == name; });
            if (!name.empty() && !taken) break;
        }
        // No name list: the rivals are numbered.
        if (name.empty()) name = fmt::format("Chef {0}", i + 1);
        m_rivals.push_back({std::move(name), names.PickRandomFlagCode(), kPaces[static_cast<size_t>(i)]});
    }
}

int32_t RivalsMgr::RivalCoins(const Rival& rival, int levelNumber) {
    // Multiplied in 64 bits and then capped: pace 260 at level 10,000,000 is 2,600,000,000, more
    // than int32_t holds. Negative levels count as 0.
    const int64_t coins = int64_t{rival.pace} * std::max(levelNumber, 0);
    return static_cast<int32_t>(std::min<int64_t>(coins, std::numeric_limits<int32_t>::max()));
}

std::vector<RankEntry> RivalsMgr::RankAfter(int levelNumber, const std::string& playerName, int32_t playerCoins) {
    const std::vector<Rival>& rivals = Rivals();
    std::vector<RankEntry> board(rivals.size() + 1);
    board[0].data.Name = playerName;
    board[0].data.IsLocalPlayer = true;
    board[0].flag = PlayerFlag();
    board[0].coins = playerCoins;
    for (size_t i = 0; i < rivals.size(); ++i) {
        RankEntry& entry = board[i + 1];
        entry.data.Name = rivals[i].name;
        entry.flag = rivals[i].flag;
        entry.coins = RivalCoins(rivals[i], levelNumber);
    }
    // The player sits at index 0 and the sort is stable, which puts them ahead on a tie. At level
    // 3 the rivals have 240, 375, 540 and 780; a player with 375 comes third and the rival with
    // 375 fourth.
    std::stable_sort(board.begin(), board.end(), [](const RankEntry& a, const RankEntry& b) { return a.coins > b.coins; });
    for (size_t i = 0; i < board.size(); ++i) board[i].data.Rank = static_cast<int32_t>(i + 1);
    return board;
}
