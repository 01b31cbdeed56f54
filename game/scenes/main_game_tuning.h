#pragma once
// The game scene's tuning: the values a designer changes, in one place. The scene's builders
// set them on the components they build; tests name them instead of repeating them. How a
// level runs (its speed, the door pairs' spacing) is the level plan's, in game/level.

#include "game/scenes/palette.h"

#include <glm/glm.hpp>

struct MainGameTuning {
    int winCoins = 100;             // paid for the right dish
    glm::vec3 cameraFollowOffset{0.0f, 5.0f, -7.5f};  // the follow camera from the runner
    glm::vec3 cameraLookAhead{0.0f, 0.0f, 4.0f};      // where it looks, from the runner
    glm::vec4 rightPickupColour = palette::kMint;
    glm::vec4 wrongPickupColour = palette::kTomato;
    // The finish window, seconds.
    float finishPanelDropTime = 0.5f;
    float finishCoinGroupFadeTime = 0.6f;
    float finishCoinCountTime = 1.0f;  // a win's count-up to the reward
    float hudCoinCountTime = 1.2f;     // the HUD's count-up after the coins land
};

inline constexpr MainGameTuning kMainGameTuning{};
