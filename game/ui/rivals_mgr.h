#pragma once
// RivalsMgr: the four computer-controlled rivals the player is ranked against, for the process:
// names from RandomName (no two alike) and flags, drawn on first use together with the player's
// own flag, and coin totals that grow with the level number, each rival at its own pace.

#include "engine/core/component.h"
#include "game/ui/player_rank_unit_data.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One row of the rank board with what the row shows beside the name.
struct RankEntry {
    PlayerRankUnitData data;
    std::string flag;  // a country code
    int32_t coins = 0;
};

class RivalsMgr : public engine::Component {
public:
    static constexpr int kRivalCount = 4;
    // Each rival's coins per level number, slowest first.
    static constexpr std::array<int32_t, kRivalCount> kPaces{80, 125, 180, 260};

    struct Rival {
        std::string name;
        std::string flag;
        int32_t pace = 0;
    };

    const std::vector<Rival>& Rivals();
    const std::string& PlayerFlag();
    // A rival's coins once the level of that number is won.
    static int32_t RivalCoins(const Rival& rival, int levelNumber);
    // The board after the level of that number is won: the player and the rivals by coins,
    // most first, the player ahead of a rival with as many; places from 1.
    std::vector<RankEntry> RankAfter(int levelNumber, const std::string& playerName, int32_t playerCoins);

private:
    void Draw();

    std::vector<Rival> m_rivals;
    std::string m_playerFlag;
};
