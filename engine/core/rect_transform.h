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

private:
    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_anchoredPosition{0.0f, 0.0f};
    glm::vec2 m_sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
