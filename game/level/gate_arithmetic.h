#pragma once
// What one count gate does to the coin crowd that runs through it whole, in numbers: the
// count after "X3", "+5", "-3" or "÷2". An empty crowd sets off no gate.

#include "game/level/change_count_action.h"

#include <cstdint>

int32_t CountAfterGate(ChangeCountAction action, int32_t value, int32_t count);
