#pragma once
// ScrollRect: a scroll view. Its content rectangle moves inside the viewport (the scroll
// view's own rectangle unless one is set). Normalised positions run from 0 to 1: vertically 1
// puts the content's top at the viewport's top and 0 its bottom at the viewport's bottom;
// horizontally 0 is the left end and 1 the right. Dragging moves the content along the
// enabled axes and never past those ends.

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

namespace engine {

class ScrollRect : public Component {
public:
    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }

    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool value) { m_horizontal = value; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool value) { m_vertical = value; }

    // Without content, or when the content fits the viewport along the axis, the position
    // is 0 or 1 and setting it moves nothing. Values are clamped to 0..1.
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }

    // Moves the content by a distance in the viewport's units along the enabled axes, while
    // the scroll view is active and enabled.
    void ScrollBy(const glm::vec2& viewportDelta);
    // A pointer drag from one screen point to another.
    void Drag(const glm::vec2& fromScreen, const glm::vec2& toScreen);

private:
    struct AxisBounds {
        float viewMin;
        float viewSize;
        float contentMin;
        float contentSize;
    };

    bool Bounds(int axis, AxisBounds& bounds) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    void MoveContent(int axis, float distance);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
};

}  // namespace engine
