/*
 * Evaluates settings in two layers: a curve interpolates between its keys, and the setting picks
 * or blends constants and curves by its mode. The multiplier scales curves only, not constants.
 */
#include "engine/render/min_max_curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave a time strictly inside the keys, so both neighbours exist. With keys
    // 0.2 -> 1 and 0.6 -> 3, time 0.3 gives 1 + 2 * 0.1 / 0.4 = 1.5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float span = b.time - a.time;
    return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

float MinMaxCurve::Evaluate(float time, float lerp) const {
    switch (mode) {
        case MinMaxCurveMode::Constant:
            return constantMax;
        case MinMaxCurveMode::Curve:
            return curveMax.Evaluate(time) * curveMultiplier;
        // Curves at 2 and 6 with lerp 0.25 and multiplier 10 give 30.
        case MinMaxCurveMode::TwoCurves:
            return (curveMin.Evaluate(time) + (curveMax.Evaluate(time) - curveMin.Evaluate(time)) * lerp) *
                   curveMultiplier;
        case MinMaxCurveMode::TwoConstants:
            return constantMin + (constantMax - constantMin) * lerp;
    }
    return constantMax;
}

}  // namespace engine
