/*
 * Holds the one generator behind Shuffle, made and seeded from the clock on the first Rng call.
 */
#include "game/core/shuffle_utility.h"

#include <chrono>

namespace Kavo::Utils {

namespace {

uint32_t ClockSeed() {
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

engine::RandomGenerator& ShuffleUtility::Rng() {
    static engine::RandomGenerator rng(ClockSeed());
    return rng;
}

}  // namespace Kavo::Utils
