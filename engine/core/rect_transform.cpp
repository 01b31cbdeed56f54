/*
 * Computes UI rectangles on demand from anchors, pivot, size delta and the parent's rectangle,
 * climbing the parent chain up to a root area. No size is cached; what is stored is the local
 * position, from which the anchored position is derived. A change to anchors, pivot or size would
 * therefore shift anchored positions, so setters record them with Capture, make the change and
 * write them back with Restore. The world-space methods carry the resulting rectangle through the
 * transform's matrix.
 */
#include "engine/core/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

#include <cmath>

namespace engine {

namespace {

const RectTransform* ParentRect(const Transform& transform) {
    // Null without a parent and also under a plain Transform, so a rectangle below a non-UI object
    // is laid out as a root.
    return dynamic_cast<const RectTransform*>(transform.Parent());
}

}  // namespace

glm::vec2 RectTransform::CanvasSizeForScreen(int width, int height) {
    // Avoids dividing by zero while the screen has no size. Otherwise 1920 x 1080 gives a ratio of
    // 2/3 and a canvas of 1280 x 720.
    if (width <= 0 || height <= 0) return {kReferenceWidth, kReferenceWidth};
    const float ratio = kReferenceWidth / static_cast<float>(width);
    return {kReferenceWidth, ratio * static_cast<float>(height)};
}

// ---------------------------------------------------------------- setters

void RectTransform::SetAnchorMin(const glm::vec2& value) {
    // Must precede the assignment: the anchored position is measured from a reference that the new
    // anchor moves.
    const Placements placements = Capture(true);
    m_anchorMin = value;
    Restore(placements);
}

void RectTransform::SetAnchorMax(const glm::vec2& value) {
    const Placements placements = Capture(true);
    m_anchorMax = value;
    Restore(placements);
}

void RectTransform::SetPivot(const glm::vec2& value) {
    // The pivot moves this element's own reference when its anchors are apart, and the children's
    // references through RectMin.
    const Placements placements = Capture(true);
    m_pivot = value;
    Restore(placements);
}

void RectTransform::SetSizeDelta(const glm::vec2& value) {
    // The size delta plays no part in this element's own reference, so only the rectangles below
    // are recorded.
    const Placements placements = Capture(false);
    m_sizeDelta = value;
    Restore(placements);
}

void RectTransform::SetRootSize(const glm::vec2& size) {
    const Placements placements = Capture(true);
    // Has an effect only while there is no parent rectangle, since ParentSize asks that first.
    m_rootSize = size;
    Restore(placements);
}

void RectTransform::ClearRootSize() {
    const Placements placements = Capture(true);
    m_rootSize.reset();
    Restore(placements);
}

glm::vec2 RectTransform::AnchoredPosition() const { return glm::vec2(LocalPosition()) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(const glm::vec2& value) {
    const glm::vec2 place = AnchorReference() + value;
    SetLocalPosition({place.x, place.y, LocalPosition().z});
}

void RectTransform::SetOffsetMin(const glm::vec2& value) {
    const glm::vec2 shift = value - OffsetMin();
    // Computed before SetSizeDelta, with the opposite corner held still. With pivot 0.5, size
    // delta 100 and anchored position 0, moving offsetMin from -50 to -30 gives shift 20, anchored
    // position 10 and size delta 80; offsetMax stays 50.
    const glm::vec2 anchored = AnchoredPosition() + shift * (glm::vec2(1.0f) - m_pivot);
    SetSizeDelta(m_sizeDelta - shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(const glm::vec2& value) {
    const glm::vec2 shift = value - OffsetMax();
    // The mirror case: the pivot takes its share of the shift, so moving offsetMax from 50 to 70
    // gives anchored position 10 and size delta 120, and offsetMin stays -50.
    const glm::vec2 anchored = AnchoredPosition() + shift * m_pivot;
    SetSizeDelta(m_sizeDelta + shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    glm::vec2 sizeDelta = m_sizeDelta;
    // In a parent 400 wide with anchors 0.25 and 0.75 the anchor box is 200, so size 300 needs a
    // delta of 100 and size 150 one of -50.
    sizeDelta[i] = size - ParentSize()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

// ---------------------------------------------------------------- layout

glm::vec2 RectTransform::ParentSize() const {
    if (const auto* parent = ParentRect(*this)) return parent->Size();
    if (m_rootSize) return *m_rootSize;
    // Without a world there is no screen to ask, so a root with no set size gets an empty area.
    if (!World::HasCurrent()) return glm::vec2(0.0f);
    const Input& input = World::Current().GetInput();
    return CanvasSizeForScreen(input.ScreenWidth(), input.ScreenHeight());
}

glm::vec2 RectTransform::ParentRectMin() const {
    if (const auto* parent = ParentRect(*this)) return parent->RectMin();
    return -ParentSize() * 0.5f;
}

glm::vec2 RectTransform::AnchorReference() const {
    // For a parent spanning -200 to 200 with anchors 0 and 1 and pivot 0.25, the reference is -200
    // + 400 * 0.25 = -100.
    return ParentRectMin() + ParentSize() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

glm::vec2 RectTransform::CornerMinInParent() const {
    return ParentRectMin() + ParentSize() * m_anchorMin + OffsetMin();
}

glm::vec2 RectTransform::CornerMaxInParent() const {
    return ParentRectMin() + ParentSize() * m_anchorMax + OffsetMax();
}

RectTransform::Placements RectTransform::Capture(bool withSelf) {
    Placements placements;
    if (withSelf) placements.push_back({this, AnchoredPosition(), AnchorReference()});
    CaptureChildren(placements);
    return placements;
}

void RectTransform::CaptureChildren(Placements& placements) {
    for (Transform* child : Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // Its whole branch is skipped: rectangles under a plain Transform are roots and do not
        // depend on this size.
        if (!rect) continue;
        placements.push_back({rect, rect->AnchoredPosition(), rect->AnchorReference()});
        rect->CaptureChildren(placements);
    }
}

void RectTransform::Restore(const Placements& placements) {
    // References depend on sizes, anchors and pivots, not on positions, so the order of restoring
    // does not matter. The entries are plain pointers: the hierarchy must not change between
    // Capture and Restore.
    for (const Placement& placement : placements) {
        // Only a moved reference moves the element, so unchanged ones keep their exact place.
        if (placement.rect->AnchorReference() != placement.reference)
            placement.rect->SetAnchoredPosition(placement.anchoredPosition);
    }
}

// ---------------------------------------------------------------- world space

std::array<glm::vec3, 4> RectTransform::LocalCorners() const {
    const glm::vec2 min = RectMin();
    const glm::vec2 max = RectMax();
    return {glm::vec3(min.x, min.y, 0.0f), glm::vec3(min.x, max.y, 0.0f), glm::vec3(max.x, max.y, 0.0f),
            glm::vec3(max.x, min.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const glm::mat4 toWorld = LocalToWorldMatrix();
    std::array<glm::vec3, 4> corners = LocalCorners();
    for (glm::vec3& corner : corners) corner = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
    return corners;
}

glm::vec3 RectTransform::WorldCenter() const {
    // The pivot is the local origin, so the centre is offset from it: pivot (0, 0) and size 100 x
    // 40 give (50, 20).
    const glm::vec2 center = RectMin() + Size() * 0.5f;
    return TransformPoint(glm::vec3(center, 0.0f));
}

bool RectTransform::ContainsLocalPoint(const glm::vec2& point) const {
    const glm::vec2 min = RectMin();
    const glm::vec2 max = RectMax();
    // Edges count as inside, so two touching rectangles both contain their shared edge; a negative
    // size contains nothing.
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

std::optional<glm::vec2> RectTransform::WorldToLocalPoint(const glm::vec3& world) const {
    // Solve origin + a * xAxis + b * yAxis + c * normal = world for (a, b).
    const glm::mat4 toWorld = LocalToWorldMatrix();
    // The columns keep their scale, so the results are in local units: at scale 2, a point 100
    // world units along x gives 50.
    const glm::vec3 xAxis(toWorld[0]);
    const glm::vec3 yAxis(toWorld[1]);
    const glm::vec3 normal = glm::cross(xAxis, yAxis);
    const float area = glm::length(normal);
    // The negated test also turns away NaN from a broken matrix, and a near-zero area would make
    // the inverse meaningless.
    if (!(area > 1e-12f)) return std::nullopt;
    const glm::mat3 axes(xAxis, yAxis, normal / area);
    const glm::vec3 local = glm::inverse(axes) * (world - glm::vec3(toWorld[3]));
    // The third component is the distance from the plane; dropping it is the projection.
    return glm::vec2(local);
}

bool RectTransform::ContainsWorldPoint(const glm::vec3& world) const {
    const auto local = WorldToLocalPoint(world);
    // Distance from the plane is ignored, and a rectangle squashed flat contains no point.
    return local && ContainsLocalPoint(*local);
}

}  // namespace engine
