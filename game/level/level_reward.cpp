/*
 * Sums and multiplies in 64 bits, then caps.
 */
#include "game/level/level_reward.h"

#include <algorithm>
#include <limits>

int32_t LevelReward(bool isWin, int32_t winCoins, int32_t crowdCoins, int32_t multiplier) {
    if (!isWin) return 0;
    // Each negative count becomes 0 on its own, so it cannot eat into the other.
    const int64_t coins = int64_t{std::max(winCoins, 0)} + std::max(crowdCoins, 0);
    const int64_t paid = coins * std::max(multiplier, 1);
    return static_cast<int32_t>(std::min<int64_t>(paid, std::numeric_limits<int32_t>::max()));
}
