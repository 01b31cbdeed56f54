#pragma once
// Robert Penner's easing curves: progress 0..1 in, eased progress out (OutBack overshoots 1).

namespace engine {

enum class Ease { Linear, OutQuad, InCubic, OutCubic, InOutCubic, OutBack };

// The tween service's easing when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace engine
