/*
 * Moves a content rectangle inside a viewport, one axis at a time. Bounds measures both in the
 * viewport's own space, the positions and limits are worked out there, and MoveContent turns the
 * resulting distance into a movement in the world. Drag brings two screen points into the same
 * space and hands their difference to ScrollBy. ScrollBy respects the active state and the enabled
 * axes; setting a normalised position looks at neither.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/rect_transform.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kFitTolerance = 1e-4f;

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = m_viewport.Get()) return viewport;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

bool ScrollRect::Bounds(int axis, AxisBounds& bounds) const {
    const RectTransform* viewport = Viewport();
    const RectTransform* content = m_content.Get();
    if (!viewport || !content) return false;
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    // Taking the extent over the corners also covers content that is rotated or scaled against the
    // viewport.
    for (const glm::vec3& corner : content->WorldCorners()) {
        const auto local = viewport->WorldToLocalPoint(corner);
        if (!local) return false;
        low = std::min(low, (*local)[axis]);
        high = std::max(high, (*local)[axis]);
    }
    bounds = {viewport->RectMin()[axis], viewport->Size()[axis], low, high - low};
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    AxisBounds b{};
    if (!Bounds(axis, b)) return 0.0f;
    const float hidden = b.contentSize - b.viewSize;
    // Without a difference in size there is nothing to divide by, so the answer is 1 when the
    // content sits lower than the viewport and 0 otherwise.
    if (std::abs(hidden) < kFitTolerance) return b.viewMin > b.contentMin + kFitTolerance ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, 200 units are hidden and the position
    // is 50 / 200 = 0.25.
    return (b.viewMin - b.contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    AxisBounds b{};
    if (!Bounds(axis, b)) return;
    value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    const float hidden = b.contentSize - b.viewSize;
    if (std::abs(hidden) < kFitTolerance) return;
    // For a view starting at 0 with 200 units hidden, a value of 1 puts the content's low edge at
    // -200 and 0 puts it at 0.
    MoveContent(axis, (b.viewMin - value * hidden) - b.contentMin);
}

void ScrollRect::MoveContent(int axis, float distance) {
    if (distance == 0.0f) return;
    glm::vec3 delta(0.0f);
    delta[axis] = distance;
    const RectTransform* viewport = Viewport();
    // Subtracting the transformed origin removes the viewport's own position and leaves only its
    // rotation and scale. Callers must have had success from Bounds first, since neither rectangle
    // is tested for null here.
    const glm::vec3 worldDelta = viewport->TransformPoint(delta) - viewport->TransformPoint(glm::vec3(0.0f));
    RectTransform* content = m_content.Get();
    content->SetPosition(content->Position() + worldDelta);
}

void ScrollRect::ScrollBy(const glm::vec2& viewportDelta) {
    if (!IsActiveAndEnabled()) return;
    const bool enabled[2] = {m_horizontal, m_vertical};
    for (int axis = 0; axis < 2; ++axis) {
        AxisBounds b{};
        if (!enabled[axis] || !Bounds(axis, b)) continue;
        const float hidden = b.contentSize - b.viewSize;
        if (std::abs(hidden) < kFitTolerance) continue;
        // Keep the content between its two ends (normalised 0 and 1).
        const float lowest = std::min(b.viewMin, b.viewMin - hidden);
        // Content smaller than the viewport makes the hidden length negative and swaps the ends,
        // hence min and max: with the view at 0, 200 hidden allows -200 to 0, and -40 allows 0 to
        // 40.
        const float highest = std::max(b.viewMin, b.viewMin - hidden);
        const float target = std::clamp(b.contentMin + viewportDelta[axis], lowest, highest);
        MoveContent(axis, target - b.contentMin);
    }
}

void ScrollRect::Drag(const glm::vec2& fromScreen, const glm::vec2& toScreen) {
    Canvas* canvas = Canvas::RootCanvasOf(GetTransform());
    const RectTransform* viewport = Viewport();
    if (!canvas || !viewport) return;
    const auto from = viewport->WorldToLocalPoint(canvas->ScreenToWorld(fromScreen));
    const auto to = viewport->WorldToLocalPoint(canvas->ScreenToWorld(toScreen));
    if (from && to) ScrollBy(*to - *from);
}

}  // namespace engine
