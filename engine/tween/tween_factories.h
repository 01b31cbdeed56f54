#pragma once
// The tweens the game starts, named as in the game's code. Each returns a Tween handle for
// the fluent settings (ease, delay, loops, callbacks) and is tied to the object it changes,
// so DOKill on that object kills it. Start values are read when a tween starts; defaults:
// easing OutQuad, no delay, one loop.

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class Transform;

// Straight segments between the points.
enum class PathType { Linear };
// The plane a path lies in, as the game names it: 3D, seen from above, or seen from the side.
enum class PathMode { Full3D, TopDown2D, Sidescroller2D };

Tween DOMove(Transform& transform, const glm::vec3& to, float duration);
Tween DOMoveX(Transform& transform, float to, float duration);
Tween DOMoveY(Transform& transform, float to, float duration);
Tween DOMoveZ(Transform& transform, float to, float duration);
Tween DOLocalMove(Transform& transform, const glm::vec3& to, float duration);
Tween DOLocalMoveX(Transform& transform, float to, float duration);
Tween DOLocalMoveY(Transform& transform, float to, float duration);
Tween DOLocalMoveZ(Transform& transform, float to, float duration);

// Local scale, to (to, to, to) or to a vector.
Tween DOScale(Transform& transform, float to, float duration);
Tween DOScale(Transform& transform, const glm::vec3& to, float duration);

// The alpha of a graphic's colour (its red, green and blue are left as they are at each step),
// or of a canvas group.
Tween DOFade(Graphic& graphic, float to, float duration);
Tween DOFade(CanvasGroup& group, float to, float duration);

// Moves the world position from where the transform is when the tween starts through the
// points, at constant speed over the whole duration. Mode and resolution shape curved paths
// and the look-ahead orientation; straight segments need neither, so a linear path takes
// the same positions in every mode.
Tween DOPath(Transform& transform, const std::vector<glm::vec3>& points, float duration,
             PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);

// A number through a getter (read once, when the tween starts) and a setter (every step).
// An integer tween sets the nearest whole number (halves away from zero). Value tweens are
// tied to no object unless SetTarget ties them to one.
Tween DOFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
Tween DOInt(std::function<int()> getter, std::function<void(int)> setter, int to, float duration);

// Kills every tween tied to the object; returns how many. Killed tweens never complete.
int DOKill(const Object& target);

}  // namespace engine
