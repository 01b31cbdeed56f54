#pragma once
// KavoRectTransform: stretches a UI rectangle along one edge or the centre line of its parent
// (a bar that spans the parent's width, or a column that spans its height), or over the whole
// parent, with paddings. Positive paddings move edges inward; y grows upward.

#include "engine/core/rect_transform.h"

namespace Kavo::UI {

enum class KavoRectStretch {
    HorizontalTop = 0,
    HorizontalCenter = 1,
    HorizontalBottom = 2,
    VerticalLeft = 3,
    VerticalCenter = 4,
    VerticalRight = 5,
    FullStretch = 6,
};

class KavoRectTransform {
public:
    KavoRectTransform() = delete;

    // Passes the four numbers, in order, to the chosen layout: for the bars paddingLeft, offsetY,
    // paddingRight, height; for the columns offsetX, paddingTop, width, paddingBottom; for
    // FullStretch the paddings left, top, right, bottom (it ignores the pivot flag). A value
    // outside the enumeration does nothing.
    static void Stretch(engine::RectTransform& rect, KavoRectStretch stretch, float leftOrOffsetX,
                        float topOrOffsetY, float rightOrWidth, float bottomOrHeight, bool pivot);

    // A bar `height` tall whose pivot lies `offsetY` above the anchor line. With `pivot` the
    // pivot moves onto the bar's matching edge or centre line; without it the present one is used.
    static void StretchHorizontalTop(engine::RectTransform& rect, float paddingLeft, float offsetY,
                                     float paddingRight, float height, bool pivot);
    static void StretchHorizontalCenter(engine::RectTransform& rect, float paddingLeft, float offsetY,
                                        float paddingRight, float height, bool pivot);
    static void StretchHorizontalBottom(engine::RectTransform& rect, float paddingLeft, float offsetY,
                                        float paddingRight, float height, bool pivot);

    // A column `width` wide whose pivot lies `offsetX` right of the anchor line; `pivot` as above.
    static void StretchVerticalLeft(engine::RectTransform& rect, float offsetX, float paddingTop, float width,
                                    float paddingBottom, bool pivot);
    static void StretchVerticalCenter(engine::RectTransform& rect, float offsetX, float paddingTop, float width,
                                      float paddingBottom, bool pivot);
    static void StretchVerticalRight(engine::RectTransform& rect, float offsetX, float paddingTop, float width,
                                     float paddingBottom, bool pivot);

    // Fills the parent inside the paddings; the pivot is not touched.
    static void StretchFull(engine::RectTransform& rect, float paddingLeft, float paddingTop, float paddingRight,
                            float paddingBottom);

private:
    static void SetStretchHorizontalRect(engine::RectTransform& rect, float paddingLeft, float offsetY,
                                         float paddingRight, float height);
    static void SetStretchVerticalRect(engine::RectTransform& rect, float offsetX, float paddingTop, float width,
                                       float paddingBottom);
};

}  // namespace Kavo::UI
