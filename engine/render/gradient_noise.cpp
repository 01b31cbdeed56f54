#include "engine/render/gradient_noise.h"

#include <cmath>

namespace engine {

namespace {

uint32_t Hash(int32_t lattice, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(lattice) * 0x9E3779B1u ^ (seed + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// A slope in -1..1 for each lattice point.
float Gradient(int32_t lattice, uint32_t seed) {
    return static_cast<float>(Hash(lattice, seed)) / 2147483647.5f - 1.0f;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float GradientNoise(float x, uint32_t seed) {
    const float floor = std::floor(x);
    const auto lattice = static_cast<int32_t>(floor);
    const float f = x - floor;
    const float left = Gradient(lattice, seed) * f;
    const float right = Gradient(lattice + 1, seed) * (f - 1.0f);
    // Two slopes of at most 1 meet at most 0.5 apart from the lattice; doubling spans -1..1.
    return 2.0f * (left + (right - left) * Fade(f));
}

}  // namespace engine
