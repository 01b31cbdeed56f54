#pragma once
// RectTransform: the transform of a UI element. Anchors (normalised in the parent's rectangle),
// pivot, anchored position and size delta; the two corner offsets follow from them.
//
// The local position is where the pivot lies relative to the parent's pivot, as for any
// transform; the anchored position is that place measured from the anchor reference point
// (the pivot's place inside the anchor box). Moving an element through its Transform moves its
// anchored position alike, and re-parenting keeps the local position. When a rectangle's size or
// pivot changes, every element below it keeps its anchored position (an element anchored to a
// corner follows that corner); changing an element's own anchors or pivot keeps its anchored
// position and size delta. Every vector setter works on each axis on its own.

#include "engine/core/transform.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <vector>

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    glm::vec2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const glm::vec2& value);
    glm::vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const glm::vec2& value);
    glm::vec2 Pivot() const { return m_pivot; }
    void SetPivot(const glm::vec2& value);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& value);
    glm::vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const glm::vec2& value);

    // Per axis: offsetMin = anchoredPosition - sizeDelta * pivot,
    //           offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
    // Setting one corner offset moves only that corner.
    glm::vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    glm::vec2 OffsetMax() const { return AnchoredPosition() + m_sizeDelta * (glm::vec2(1.0f) - m_pivot); }
    void SetOffsetMin(const glm::vec2& value);
    void SetOffsetMax(const glm::vec2& value);
    // Makes the rectangle `size` long on one axis, keeping its anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The size of the parent's rectangle, or of the root area for a root (see SetRootSize).
    glm::vec2 ParentSize() const;
    // The rectangle's own size: the anchor box in the parent plus the size delta.
    glm::vec2 Size() const { return ParentSize() * (m_anchorMax - m_anchorMin) + m_sizeDelta; }
    // The rectangle in its own space: lower-left corner and size, the pivot at the origin.
    glm::vec2 RectMin() const { return -Size() * m_pivot; }
    glm::vec2 RectMax() const { return RectMin() + Size(); }
    // The rectangle's lower-left and upper-right corners in the parent's space, origin at
    // the parent's pivot (at the centre of the root area for a root).
    glm::vec2 CornerMinInParent() const;
    glm::vec2 CornerMaxInParent() const;
    // Where an anchored position of zero puts the pivot, in the parent's space.
    glm::vec2 AnchorReference() const;

    // A root rectangle (one without a parent rectangle) lies in a root area centred on its
    // parent's origin. Its canvas sets that area's size; until then it is the screen's canvas
    // size (see Canvas), so that a window built on its own keeps its layout once parented
    // under a screen canvas.
    void SetRootSize(const glm::vec2& size);
    void ClearRootSize();

    // The canvas is this many units wide whatever the screen; its height keeps the screen's
    // aspect: 1280 x (1280 / width x height).
    static constexpr float kReferenceWidth = 1280.0f;
    static glm::vec2 CanvasSizeForScreen(int width, int height);

    // --- world space ---
    // The corners in this order: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> LocalCorners() const;
    std::array<glm::vec3, 4> WorldCorners() const;
    // The rectangle's centre in world space.
    glm::vec3 WorldCenter() const;
    bool ContainsLocalPoint(const glm::vec2& point) const;
    // The world point taken into this rectangle's plane along the plane's normal, in the
    // rectangle's own space; nothing when the rectangle is squashed to a line or a point.
    std::optional<glm::vec2> WorldToLocalPoint(const glm::vec3& world) const;
    bool ContainsWorldPoint(const glm::vec3& world) const;

private:
    struct Placement {
        RectTransform* rect;
        glm::vec2 anchoredPosition;
        glm::vec2 reference;
    };
    using Placements = std::vector<Placement>;

    // This element (when `withSelf`) and every rectangle below it, each with its anchored
    // position, before a change; Restore puts them back at those anchored positions after it.
    Placements Capture(bool withSelf);
    void CaptureChildren(Placements& placements);
    static void Restore(const Placements& placements);
    glm::vec2 ParentRectMin() const;

    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_sizeDelta{100.0f, 100.0f};
    std::optional<glm::vec2> m_rootSize;
};

}  // namespace engine
