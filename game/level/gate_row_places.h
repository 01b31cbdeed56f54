#pragma once
// Where the gates of a row stand: side by side, sharing the track's width evenly, with a
// little gap between neighbours so that their posts read apart.

#include <cstddef>

inline constexpr float kGateGap = 0.1f;

// The x of the middle of gate `index` of a row of `count`.
inline float GateCentreX(size_t index, size_t count, float trackHalfWidth) {
    const float width = 2 * trackHalfWidth / static_cast<float>(count);
    return -trackHalfWidth + width * (static_cast<float>(index) + 0.5f);
}

// Half the width of each gate of a row of `count`.
inline float GateHalfWidth(size_t count, float trackHalfWidth) {
    return trackHalfWidth / static_cast<float>(count) - kGateGap / 2;
}
