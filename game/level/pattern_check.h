#pragma once
// The check of a map pattern before any level lays it: its resource reads, it has its end
// marker, every obstacle unit names a kind, and the chef has a clear way through.

#include "game/level/clear_path.h"

#include <cstdint>

// True when the pattern is sound; otherwise false after an error line that names it.
bool CheckMapPattern(int32_t patternIdx, const ClearPathRules& rules);
