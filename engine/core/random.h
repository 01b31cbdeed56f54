#pragma once
// The global random source of the gameplay. Seedable, so a seeded run repeats exactly.
// Integer ranges exclude the upper bound; float ranges include both ends.

#include <cstdint>

namespace engine {

// A small, fast generator (xoshiro128**) that is the same on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 1) { Seed(seed); }
    void Seed(uint32_t seed);
    uint32_t NextUInt();
    // Uniform in [min, max); returns min when max <= min.
    int Range(int min, int max);
    // Uniform in [min, max], both ends reachable.
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value();

private:
    uint32_t m_state[4];
};

class Random {
public:
    static void InitState(uint32_t seed) { Generator().Seed(seed); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static float Value() { return Generator().Value(); }
    static RandomGenerator& Generator();
};

}  // namespace engine
