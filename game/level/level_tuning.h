#pragma once
// LevelTuning: how one level runs. The one home of these values: a level that the level plan
// says nothing about runs with the defaults here, and the plan's bands start from them.

struct LevelTuning {
    float runSpeed = 6.0f;         // the chef's speed down the track, units a second
    float doorPairSpacing = 8.0f;  // from one door pair to the next, and from the last to the stage
};

inline constexpr LevelTuning kDefaultLevelTuning{};
