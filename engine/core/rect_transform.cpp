#include "engine/core/rect_transform.h"

namespace engine {

void RectTransform::SetOffsetMin(const glm::vec2& value) {
    const glm::vec2 shift = value - OffsetMin();
    m_sizeDelta -= shift;
    m_anchoredPosition += shift * (glm::vec2(1.0f) - m_pivot);
}

void RectTransform::SetOffsetMax(const glm::vec2& value) {
    const glm::vec2 shift = value - OffsetMax();
    m_sizeDelta += shift;
    m_anchoredPosition += shift * m_pivot;
}

glm::vec2 RectTransform::ParentSize() const {
    if (const auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->Size();
    return m_rootSize;
}

glm::vec2 RectTransform::CornerMinInParent() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    const glm::vec2 parentMin = parent ? parent->RectMin() : glm::vec2(0.0f);
    return parentMin + ParentSize() * m_anchorMin + OffsetMin();
}

glm::vec2 RectTransform::CornerMaxInParent() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    const glm::vec2 parentMin = parent ? parent->RectMin() : glm::vec2(0.0f);
    return parentMin + ParentSize() * m_anchorMax + OffsetMax();
}

}  // namespace engine
