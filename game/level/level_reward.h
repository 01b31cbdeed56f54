#pragma once
// What a level pays: on a win the dish's coins and the coins of the crowd, times the
// multiplier of the strip's lane; nothing on a loss. Never more than an int holds.

#include <cstdint>

int32_t LevelReward(bool isWin, int32_t winCoins, int32_t crowdCoins, int32_t multiplier);
