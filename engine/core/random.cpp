#include "engine/core/random.h"

#include <algorithm>

namespace engine {

namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// splitmix32 spreads a small seed over the whole state.
uint32_t SplitMix(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

void RandomGenerator::Seed(uint32_t seed) {
    for (uint32_t& s : m_state) s = SplitMix(seed);
}

uint32_t RandomGenerator::NextUInt() {
    const uint32_t result = Rotl(m_state[1] * 5, 7) * 9;
    const uint32_t t = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 11);
    return result;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift keeps the draw unbiased enough for gameplay and branch free.
    const uint64_t pick = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

float RandomGenerator::Value() {
    constexpr uint32_t kSteps = (1u << 24) - 1;
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(kSteps);
}

float RandomGenerator::Range(float min, float max) {
    // Rounding of the span can carry a draw just past the far end; the ends bound it.
    const float value = min + (max - min) * Value();
    return min <= max ? std::clamp(value, min, max) : std::clamp(value, max, min);
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace engine
