/*
 * Each function takes a tween from the current world's manager, fills in its end values and
 * returns a handle. The helpers in the unnamed namespace do this for a whole vector, one axis, a
 * number or an alpha. No start value is read here: CaptureStart does that once the delay is over,
 * so a delayed tween continues from wherever an earlier one left the object.
 */
#include "engine/tween/tween_factories.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

TweenState& AddTween(TweenProperty property, Object* subject, float duration) {
    // Needs a current world: unlike the handle's methods, this does not ask HasCurrent first.
    return World::Current().GetTweens().Add(property, subject, duration);
}

Tween Vector(TweenProperty property, Transform& transform, const glm::vec3& to, float duration) {
    TweenState& tween = AddTween(property, &transform, duration);
    tween.toVector = to;
    return TweenManager::HandleOf(tween);
}

Tween Axis(TweenProperty property, Transform& transform, int axis, float to, float duration) {
    TweenState& tween = AddTween(property, &transform, duration);
    tween.axis = axis;
    // Only this component gets an end value, and ApplyProgress writes back only this one, so an X
    // and a Y tween can run on the same transform together.
    tween.toVector[axis] = to;
    return TweenManager::HandleOf(tween);
}

Tween Value(std::function<double()> getter, std::function<void(double)> setter, double to, float duration) {
    // Without a subject the tween has no target either, so no object's destruction stops it. If
    // the getter or setter captures an object, use SetTarget or kill the tween before that object
    // goes away.
    TweenState& tween = AddTween(TweenProperty::Value, nullptr, duration);
    tween.getValue = std::move(getter);
    tween.setValue = std::move(setter);
    tween.toValue = to;
    return TweenManager::HandleOf(tween);
}

// Graphics and canvas groups share this helper through Object. The property alone later decides
// which type the subject is cast to, so the two must match.
Tween Alpha(TweenProperty property, Object& subject, float to, float duration) {
    TweenState& tween = AddTween(property, &subject, duration);
    tween.toValue = to;
    return TweenManager::HandleOf(tween);
}

}  // namespace

Tween DOMove(Transform& transform, const glm::vec3& to, float duration) {
    return Vector(TweenProperty::Position, transform, to, duration);
}
Tween DOMoveX(Transform& transform, float to, float duration) {
    return Axis(TweenProperty::PositionAxis, transform, 0, to, duration);
}
Tween DOMoveY(Transform& transform, float to, float duration) {
    return Axis(TweenProperty::PositionAxis, transform, 1, to, duration);
}
Tween DOMoveZ(Transform& transform, float to, float duration) {
    return Axis(TweenProperty::PositionAxis, transform, 2, to, duration);
}
Tween DOLocalMove(Transform& transform, const glm::vec3& to, float duration) {
    return Vector(TweenProperty::LocalPosition, transform, to, duration);
}
Tween DOLocalMoveX(Transform& transform, float to, float duration) {
    return Axis(TweenProperty::LocalPositionAxis, transform, 0, to, duration);
}
Tween DOLocalMoveY(Transform& transform, float to, float duration) {
    return Axis(TweenProperty::LocalPositionAxis, transform, 1, to, duration);
}
Tween DOLocalMoveZ(Transform& transform, float to, float duration) {
    return Axis(TweenProperty::LocalPositionAxis, transform, 2, to, duration);
}

Tween DOScale(Transform& transform, float to, float duration) {
    return Vector(TweenProperty::Scale, transform, glm::vec3(to), duration);
}
Tween DOScale(Transform& transform, const glm::vec3& to, float duration) {
    return Vector(TweenProperty::Scale, transform, to, duration);
}

Tween DOFade(Graphic& graphic, float to, float duration) {
    return Alpha(TweenProperty::GraphicAlpha, graphic, to, duration);
}
Tween DOFade(CanvasGroup& group, float to, float duration) {
    return Alpha(TweenProperty::CanvasGroupAlpha, group, to, duration);
}

Tween DOPath(Transform& transform, const std::vector<glm::vec3>& points, float duration, PathType /*type*/,
             PathMode /*mode*/, int /*resolution*/) {
    TweenState& tween = AddTween(TweenProperty::Path, &transform, duration);
    // The placeholder makes the path one entry longer than the given points. With no points at all
    // it is the only entry, and the transform stays at its start position.
    tween.path.assign(1, glm::vec3(0.0f));  // the start, read when the tween starts
    tween.path.insert(tween.path.end(), points.begin(), points.end());
    return TweenManager::HandleOf(tween);
}

Tween DOFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    // Value tweens calculate in double, so the float functions are wrapped to convert on the way
    // in and out.
    return Value([get = std::move(getter)] { return static_cast<double>(get()); },
                 [set = std::move(setter)](double value) { set(static_cast<float>(value)); }, to, duration);
}

Tween DOInt(std::function<int()> getter, std::function<void(int)> setter, int to, float duration) {
    // Rounds rather than truncates: from 0 to 10 at eased progress 0.75 the value is 7.5, and 8 is
    // set. Double holds every 32-bit integer exactly, so large end values are reached without
    // loss.
    return Value([get = std::move(getter)] { return static_cast<double>(get()); },
                 [set = std::move(setter)](double value) { set(static_cast<int>(std::lround(value))); }, to, duration);
}

// Matches the tween's target, not its subject: after SetTarget has tied a tween to another object,
// killing by the object it changes no longer finds it.
int DOKill(const Object& target) { return World::Current().GetTweens().Kill(target); }

}  // namespace engine
