#pragma once
// Seconds of game time as whole frames of the fixed 1/60 s step.

#include <cmath>

namespace test_support {

inline int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

}  // namespace test_support
