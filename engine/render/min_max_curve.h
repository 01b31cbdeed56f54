#pragma once
// MinMaxCurve: a particle setting that is a constant, a curve over the system's cycle, a random
// pick between two curves, or a random pick between two constants. Curves are linear between
// keys and hold their end values outside them.

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0.0f;  // 0..1 of the system's cycle
    float value = 0.0f;
    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

// Keys in ascending time; an empty curve is 0 everywhere.
struct Curve {
    std::vector<CurveKey> keys;
    float Evaluate(float time) const;
    friend bool operator==(const Curve&, const Curve&) = default;
};

enum class MinMaxCurveMode { Constant, Curve, TwoCurves, TwoConstants };

struct MinMaxCurve {
    MinMaxCurve() = default;
    // A constant, as assigning a number gives.
    MinMaxCurve(float value) : constantMax(value) {}

    MinMaxCurveMode mode = MinMaxCurveMode::Constant;
    float curveMultiplier = 1.0f;
    Curve curveMin;
    Curve curveMax;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    // The constant of Constant mode (the upper constant).
    float Constant() const { return constantMax; }

    // The value at a point of the cycle; random picks use the given 0..1 lerp.
    float Evaluate(float time, float lerp) const;

    friend bool operator==(const MinMaxCurve&, const MinMaxCurve&) = default;
};

}  // namespace engine
