/*
 * Lays out a UI rectangle by writing its anchors, then if asked its pivot, and then its offsets,
 * position and size. Each bar or column layout differs only in its anchor line and shares the rest
 * with the others of its direction, while the full stretch needs just anchors and offsets. The
 * rectangle holds all the state, and the order of the writes matters because later steps read back
 * what earlier ones left.
 */
#include "game/util/kavo_rect_transform.h"

namespace Kavo::UI {

namespace {

// Anchors a bar or column to one line of its parent; with `adjustPivot` the pivot's component
// across that line (y for a bar, x for a column) moves onto the line's place in the rectangle.
void AnchorToLine(engine::RectTransform& rect, glm::vec2 anchorMin, glm::vec2 anchorMax, int pivotAxis,
                  bool adjustPivot) {
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    if (!adjustPivot) return;
    glm::vec2 pivot = rect.Pivot();
    // Both anchors have the same value on this axis, so either would do. A top bar gets pivot y 1
    // and keeps its pivot x.
    pivot[pivotAxis] = anchorMin[pivotAxis];
    rect.SetPivot(pivot);
}

// Indices into a glm::vec2.
constexpr int kX = 0;
constexpr int kY = 1;

}  // namespace

void KavoRectTransform::Stretch(engine::RectTransform& rect, KavoRectStretch stretch, float leftOrOffsetX,
                                float topOrOffsetY, float rightOrWidth, float bottomOrHeight, bool pivot) {
    // Neutral names, because the meaning depends on the layout: the third number is the right
    // padding of a bar but the width of a column.
    const float a = leftOrOffsetX, b = topOrOffsetY, c = rightOrWidth, d = bottomOrHeight;
    switch (stretch) {
        case KavoRectStretch::HorizontalTop: return StretchHorizontalTop(rect, a, b, c, d, pivot);
        case KavoRectStretch::HorizontalCenter: return StretchHorizontalCenter(rect, a, b, c, d, pivot);
        case KavoRectStretch::HorizontalBottom: return StretchHorizontalBottom(rect, a, b, c, d, pivot);
        case KavoRectStretch::VerticalLeft: return StretchVerticalLeft(rect, a, b, c, d, pivot);
        case KavoRectStretch::VerticalCenter: return StretchVerticalCenter(rect, a, b, c, d, pivot);
        case KavoRectStretch::VerticalRight: return StretchVerticalRight(rect, a, b, c, d, pivot);
        case KavoRectStretch::FullStretch: return StretchFull(rect, a, b, c, d);
    }
}

void KavoRectTransform::StretchHorizontalTop(engine::RectTransform& rect, float paddingLeft, float offsetY,
                                             float paddingRight, float height, bool pivot) {
    // With the pivot on the top edge, offsetY -10 and height 50 make the bar cover 10 to 60 units
    // below the parent's top. With a present pivot y of 0.5 and no adjustment, offsetY 0 would
    // leave half the bar above the parent.
    AnchorToLine(rect, {0.0f, 1.0f}, {1.0f, 1.0f}, kY, pivot);
    SetStretchHorizontalRect(rect, paddingLeft, offsetY, paddingRight, height);
}

void KavoRectTransform::StretchHorizontalCenter(engine::RectTransform& rect, float paddingLeft, float offsetY,
                                                float paddingRight, float height, bool pivot) {
    // With the pivot adjusted, offsetY 0 centres the bar on the parent's middle line.
    AnchorToLine(rect, {0.0f, 0.5f}, {1.0f, 0.5f}, kY, pivot);
    SetStretchHorizontalRect(rect, paddingLeft, offsetY, paddingRight, height);
}

void KavoRectTransform::StretchHorizontalBottom(engine::RectTransform& rect, float paddingLeft, float offsetY,
                                                float paddingRight, float height, bool pivot) {
    AnchorToLine(rect, {0.0f, 0.0f}, {1.0f, 0.0f}, kY, pivot);
    SetStretchHorizontalRect(rect, paddingLeft, offsetY, paddingRight, height);
}

void KavoRectTransform::StretchVerticalLeft(engine::RectTransform& rect, float offsetX, float paddingTop,
                                            float width, float paddingBottom, bool pivot) {
    AnchorToLine(rect, {0.0f, 0.0f}, {0.0f, 1.0f}, kX, pivot);
    SetStretchVerticalRect(rect, offsetX, paddingTop, width, paddingBottom);
}

void KavoRectTransform::StretchVerticalCenter(engine::RectTransform& rect, float offsetX, float paddingTop,
                                              float width, float paddingBottom, bool pivot) {
    AnchorToLine(rect, {0.5f, 0.0f}, {0.5f, 1.0f}, kX, pivot);
    SetStretchVerticalRect(rect, offsetX, paddingTop, width, paddingBottom);
}

void KavoRectTransform::StretchVerticalRight(engine::RectTransform& rect, float offsetX, float paddingTop,
                                             float width, float paddingBottom, bool pivot) {
    // With the pivot on the right edge, a negative offsetX moves the column into the parent: -8
    // leaves a gap of 8 units.
    AnchorToLine(rect, {1.0f, 0.0f}, {1.0f, 1.0f}, kX, pivot);
    SetStretchVerticalRect(rect, offsetX, paddingTop, width, paddingBottom);
}

void KavoRectTransform::StretchFull(engine::RectTransform& rect, float paddingLeft, float paddingTop,
                                    float paddingRight, float paddingBottom) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // The minimum corner is left and bottom, the maximum right and top, so the paddings are not
    // taken in parameter order. Paddings 10, 20, 30, 40 give (10, 40) and (-30, -20); in a 400 by
    // 300 parent that leaves 360 by 240.
    rect.SetOffsetMin({paddingLeft, paddingBottom});
    rect.SetOffsetMax({-paddingRight, -paddingTop});
}

void KavoRectTransform::SetStretchHorizontalRect(engine::RectTransform& rect, float paddingLeft, float offsetY,
                                                 float paddingRight, float height) {
    // Each setter takes both axes, so the one not meant to change is read back just before the
    // write. The paddings go first, so that the x of the position and size read below already
    // reflects them. Paddings 10 and 20 in a parent 300 wide leave a bar 270 wide.
    rect.SetOffsetMin({paddingLeft, rect.OffsetMin().y});
    rect.SetOffsetMax({-paddingRight, rect.OffsetMax().y});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, offsetY});
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void KavoRectTransform::SetStretchVerticalRect(engine::RectTransform& rect, float offsetX, float paddingTop,
                                               float width, float paddingBottom) {
    // The same steps with the axes swapped: the paddings fix the vertical extent, then offsetX and
    // width replace only the x parts.
    rect.SetOffsetMin({rect.OffsetMin().x, paddingBottom});
    rect.SetOffsetMax({rect.OffsetMax().x, -paddingTop});
    rect.SetAnchoredPosition({offsetX, rect.AnchoredPosition().y});
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

}  // namespace Kavo::UI
