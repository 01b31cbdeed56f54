/*
 * Works out the count after a gate in 64 bits, so that a product of two int32_t values cannot
 * overflow before it is clamped.
 */
#include "game/level/gate_arithmetic.h"

#include <algorithm>
#include <limits>

int32_t CountAfterGate(ChangeCountAction action, int32_t value, int32_t count) {
    // An empty crowd stays empty, even at an Add gate.
    if (count <= 0) return 0;
    const int64_t n = count;
    int64_t after = n;
    switch (action) {
        case ChangeCountAction::Multiple: after = value > 1 ? n * value : n; break;
        case ChangeCountAction::Add: after = n + std::max(value, 0); break;
        case ChangeCountAction::Sub: after = n - std::max(value, 0); break;
        case ChangeCountAction::Divide: after = value > 1 ? n / value : n; break;
    }
    // 5 less 8 gives -3, which becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(after, 0, std::numeric_limits<int32_t>::max()));
}
