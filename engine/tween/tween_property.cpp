/*
 * Reads a tween's start value and writes its current one, with one case for each property.
 * CaptureStart must run once before the first ApplyProgress, because it supplies the start value
 * and, for paths, the distances. The manager checks that the subject still exists before calling
 * either, so the helpers dereference it without a null test.
 */
#include "engine/tween/tween_property.h"

#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine {

namespace {

// The casts here are unchecked: the property must belong to the type of subject the tween was
// created with.
Transform& SubjectTransform(const TweenState& tween) { return *static_cast<Transform*>(tween.subject.Get()); }
Graphic& SubjectGraphic(const TweenState& tween) { return *static_cast<Graphic*>(tween.subject.Get()); }
CanvasGroup& SubjectCanvasGroup(const TweenState& tween) { return *static_cast<CanvasGroup*>(tween.subject.Get()); }

void MeasurePath(TweenState& tween) {
    // Each entry becomes the length from the start to that point: points at x = 0, 3 and 4 give 0,
    // 3 and 4.
    tween.pathDistances.assign(tween.path.size(), 0.0f);
    for (size_t i = 1; i < tween.path.size(); ++i)
        tween.pathDistances[i] = tween.pathDistances[i - 1] + glm::distance(tween.path[i - 1], tween.path[i]);
}

// Constant speed: progress is a share of the path's length.
glm::vec3 PointOnPath(const TweenState& tween, float progress) {
    const std::vector<glm::vec3>& points = tween.path;
    const float total = tween.pathDistances.back();
    // Covers a single point or points that all coincide. Past this line there are at least two
    // points, which the segment search needs.
    if (total <= 0.0f) return points.back();
    // Clamping makes an overshooting ease such as OutBack wait at the last point instead of
    // leaving the path.
    const float distance = std::clamp(progress, 0.0f, 1.0f) * total;
    // With distances 0, 3 and 4, progress 0.875 is a distance of 3.5. Segment 1 ends at 3, so the
    // search moves on to segment 2, where the share is (3.5 - 3) / 1 = 0.5.
    size_t segment = 1;
    while (segment + 1 < points.size() && tween.pathDistances[segment] < distance) ++segment;
    const float from = tween.pathDistances[segment - 1];
    const float length = tween.pathDistances[segment] - from;
    // A repeated point makes a segment of zero length, which counts as finished to avoid dividing
    // by zero.
    const float share = length > 0.0f ? (distance - from) / length : 1.0f;
    return glm::mix(points[segment - 1], points[segment], share);
}

}  // namespace

void CaptureStart(TweenState& tween) {
    switch (tween.property) {
        case TweenProperty::Position:
        case TweenProperty::PositionAxis:
            tween.fromVector = SubjectTransform(tween).Position();
            break;
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalPositionAxis:
            tween.fromVector = SubjectTransform(tween).LocalPosition();
            break;
        case TweenProperty::Scale:
            tween.fromVector = SubjectTransform(tween).LocalScale();
            break;
        case TweenProperty::GraphicAlpha:
            tween.fromValue = SubjectGraphic(tween).Color().w;
            break;
        case TweenProperty::CanvasGroupAlpha:
            tween.fromValue = SubjectCanvasGroup(tween).Alpha();
            break;
        case TweenProperty::Path:
            // The start must replace the placeholder before measuring, or the first segment's
            // length would be taken from the origin.
            tween.path.front() = SubjectTransform(tween).Position();
            MeasurePath(tween);
            break;
        case TweenProperty::Value:
            tween.fromValue = tween.getValue();
            break;
    }
}

void ApplyProgress(TweenState& tween, float eased) {
    // Neither this nor the number below is clamped, so eased progress of 1.088 takes a move from 0
    // to 10 as far as 10.88.
    const glm::vec3 vector = glm::mix(tween.fromVector, tween.toVector, eased);
    const double value = tween.fromValue + (tween.toValue - tween.fromValue) * static_cast<double>(eased);
    switch (tween.property) {
        case TweenProperty::Position:
            SubjectTransform(tween).SetPosition(vector);
            break;
        case TweenProperty::LocalPosition:
            SubjectTransform(tween).SetLocalPosition(vector);
            break;
        case TweenProperty::PositionAxis: {
            Transform& transform = SubjectTransform(tween);
            // Read again at every step, so changes made to the other two axes in the meantime are
            // kept.
            glm::vec3 position = transform.Position();
            position[tween.axis] = vector[tween.axis];
            transform.SetPosition(position);
            break;
        }
        case TweenProperty::LocalPositionAxis: {
            Transform& transform = SubjectTransform(tween);
            // Same approach in local space: only the tweened axis is replaced.
            glm::vec3 position = transform.LocalPosition();
            position[tween.axis] = vector[tween.axis];
            transform.SetLocalPosition(position);
            break;
        }
        case TweenProperty::Scale:
            SubjectTransform(tween).SetLocalScale(vector);
            break;
        case TweenProperty::GraphicAlpha: {
            Graphic& graphic = SubjectGraphic(tween);
            glm::vec4 color = graphic.Color();
            color.w = static_cast<float>(value);
            graphic.SetColor(color);
            break;
        }
        case TweenProperty::CanvasGroupAlpha:
            SubjectCanvasGroup(tween).SetAlpha(static_cast<float>(value));
            break;
        case TweenProperty::Path:
            SubjectTransform(tween).SetPosition(PointOnPath(tween, eased));
            break;
        case TweenProperty::Value:
            // If the setter kills its own tween, the update callback still runs for this step but
            // the completion does not.
            tween.setValue(value);
            break;
    }
}

}  // namespace engine
