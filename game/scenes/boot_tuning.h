#pragma once
// The boot scene's tuning: the maker's logo at start, set by the scene's builder.

struct BootTuning {
    float logoFadeInTime = 0.4f;  // seconds
    float logoShowTime = 0.8f;    // seconds the logo stays before the game loads
};

inline constexpr BootTuning kBootTuning{};
