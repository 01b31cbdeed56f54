#pragma once
// The boot scene's tuning: the maker's logo at start and the fade between scenes, set by the
// scene's builder.

#include <glm/glm.hpp>

struct BootTuning {
    float logoFadeInTime = 0.4f;  // seconds
    float logoShowTime = 0.8f;    // seconds the logo stays before the game loads
    // A player who has played here before (a name is stored) sees the logo only briefly.
    float returnLogoFadeInTime = 0.1f;
    float returnLogoShowTime = 0.3f;
    glm::vec4 sceneFadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    float sceneFadeTime = 0.6f;  // seconds to the colour, and again back over the new scene
};

inline constexpr BootTuning kBootTuning{};
