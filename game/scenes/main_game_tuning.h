#pragma once
// The game scene's tuning: the values a designer changes, in one place. The scene's builders
// set them on the components they build; tests name them instead of repeating them. How a
// level runs (its speed, the door pairs' spacing) is the level plan's, in game/level.

#include "game/scenes/palette.h"

#include <glm/glm.hpp>

struct MainGameTuning {
    int winCoins = 100;             // paid for the right dish
    // The coin crowd: the coins in its pile, and the coins that carry the chef one step on
    // along the multiplier strip.
    int crowdStartCoins = 10;
    int crowdCoinsPerStep = 10;
    // The follow camera, from the runner's follow target: high and far enough back, with its
    // field of view, that the chef with its tray stays clear of the view's sides at either wall
    // (at least 12% of the width); a little to the right, where the tray makes the chef wider.
    float cameraTargetHeight = 1.0f;  // the follow target over the track, level with the runner
    glm::vec3 cameraFollowOffset{0.5f, 7.8f, -13.0f};
    glm::vec3 cameraLookAhead{0.5f, 0.0f, 8.5f};  // where it looks, from the runner
    float cameraFieldOfView = 60.0f;              // vertical, degrees
    float resultViewRise = 2.5f;  // how far the way to the result's view rises over the chef
    // Steering. Slide: the turn rate towards the finger's heading. Drag: a drag across the
    // whole screen's width moves the chef this many units sideways; the chef closes on that
    // place at the follow rate (per second), never faster sideways than the top speed.
    float slideRotateSpeed = 15.0f;
    float dragUnitsPerScreenWidth = 6.0f;
    float dragFollowRate = 12.0f;
    float dragTopSideSpeed = 10.0f;
    glm::vec4 rightPickupColour = palette::kMint;
    glm::vec4 wrongPickupColour = palette::kTomato;
    float startScreenFadeTime = 0.25f;  // the start screen fading away on the tap, seconds
    // The finish window, seconds.
    float finishPanelDropTime = 0.5f;
    float finishCoinGroupFadeTime = 0.6f;
    float finishCoinCountTime = 1.0f;  // a win's count-up to the reward
    float finishFadeTime = 0.2f;       // the dim, the panels and the button fading in and out
    float hudCoinCountTime = 1.2f;     // the HUD's count-up after the coins land
};

inline constexpr MainGameTuning kMainGameTuning{};

// How far in front of the follow camera, along its view, a point stands that is given from the
// runner's feet.
inline float FollowViewDepth(glm::vec3 fromRunner) {
    const MainGameTuning& t = kMainGameTuning;
    const glm::vec3 view = glm::normalize(t.cameraLookAhead - t.cameraFollowOffset);
    return glm::dot(fromRunner - glm::vec3(0.0f, t.cameraTargetHeight, 0.0f) - t.cameraFollowOffset, view);
}
