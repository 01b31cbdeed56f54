#pragma once
// One-dimensional gradient (Perlin) noise: smooth, deterministic, about -1..1, zero at every
// whole number. Each seed gives an unrelated curve.

#include <cstdint>

namespace engine {

float GradientNoise(float x, uint32_t seed);

}  // namespace engine
