#pragma once
// RectTransform: the transform of a UI element. Anchors (normalised in the parent's rectangle),
// pivot, anchored position and size delta; the two corner offsets follow from them.

#include "engine/core/transform.h"

#include <glm/glm.hpp>

namespace engine {

class RectTransform : public Transform {
public:
    glm::vec2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const glm::vec2& value) { m_anchorMin = value; }
    glm::vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const glm::vec2& value) { m_anchorMax = value; }
    glm::vec2 Pivot() const { return m_pivot; }
    void SetPivot(const glm::vec2& value) { m_pivot = value; }
    glm::vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(const glm::vec2& value) { m_anchoredPosition = value; }
    glm::vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const glm::vec2& value) { m_sizeDelta = value; }

    // Per axis: offsetMin = anchoredPosition - sizeDelta * pivot,
    //           offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
    // Setting one corner offset moves only that corner.
    glm::vec2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    glm::vec2 OffsetMax() const { return m_anchoredPosition + m_sizeDelta * (glm::vec2(1.0f) - m_pivot); }
    void SetOffsetMin(const glm::vec2& value);
    void SetOffsetMax(const glm::vec2& value);

    // The size of the parent's rectangle, or of the screen's canvas for a root.
    glm::vec2 ParentSize() const;
    // The rectangle's own size: the anchor box in the parent plus the size delta.
    glm::vec2 Size() const { return ParentSize() * (m_anchorMax - m_anchorMin) + m_sizeDelta; }
    // The rectangle in its own space: lower-left corner and size, the pivot at the origin.
    glm::vec2 RectMin() const { return -Size() * m_pivot; }
    // The rectangle's lower-left and upper-right corners in the parent's space, origin at
    // the parent's pivot.
    glm::vec2 CornerMinInParent() const;
    glm::vec2 CornerMaxInParent() const;

    // A root rectangle has no parent rectangle; its canvas gives the size it fills.
    void SetRootSize(const glm::vec2& size) { m_rootSize = size; }

private:
    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_anchoredPosition{0.0f, 0.0f};
    glm::vec2 m_sizeDelta{100.0f, 100.0f};
    glm::vec2 m_rootSize{0.0f, 0.0f};
};

}  // namespace engine
