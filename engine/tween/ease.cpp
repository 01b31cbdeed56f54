/*
 * Computes each curve as a polynomial in t that runs from 0 at t = 0 to 1 at t = 1.
 */
#include "engine/tween/ease.h"

namespace engine {

namespace {
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        // Two cubic halves meet at 0.5: t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
        case Ease::InOutCubic: {
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u;
            const float v = u - 2.0f;
            return 0.5f * (v * v * v + 2.0f);
        }
        case Ease::OutBack: {
            const float u = t - 1.0f;
            // At t = 0.5 this is already about 1.088, past the end value.
            return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        }
    }
    return t;
}

}  // namespace engine
