/*
 * Works out how much of an image's rectangle is drawn: the rectangle first shrinks to the sprite's
 * ratio when that is asked for, and a filled image then keeps only a share of what is left. The
 * setters keep the fill amount within 0..1, so the area never grows or turns negative through it.
 */
#include "engine/ui/image.h"

#include "engine/core/rect_transform.h"
#include "engine/ui/sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Clamping alone would let a NaN through, so it is tested first.
void Image::SetFillAmount(float amount) { m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::SetCornerRadius(float radius) { m_cornerRadius = radius > 0.0f ? radius : 0.0f; }

void Image::SetNativeSize() {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!m_sprite || !rect) return;
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(m_sprite->Size());
}

Image::Area Image::DrawnArea() const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!rect) return {};
    Area area{rect->RectMin(), rect->Size()};
    if (m_preserveAspect && m_sprite && m_sprite->width > 0 && m_sprite->height > 0 && area.size.x > 0 &&
        area.size.y > 0) {
        const float spriteRatio = static_cast<float>(m_sprite->width) / static_cast<float>(m_sprite->height);
        const float rectRatio = area.size.x / area.size.y;
        // A square sprite in a 200 x 100 rectangle is limited by the height and becomes 100 x 100;
        // a pivot of 0.5 then moves the left edge by 50.
        const glm::vec2 fitted = rectRatio > spriteRatio ? glm::vec2(area.size.y * spriteRatio, area.size.y)
                                                         : glm::vec2(area.size.x, area.size.x / spriteRatio);
        // The spare room is shared out around the pivot.
        area.min += (area.size - fitted) * rect->Pivot();
        area.size = fitted;
    }
    // The fill scales the fitted size, not the full rectangle, and leaves the lower-left corner in
    // place.
    if (m_type == Type::Filled) area.size[m_fillMethod == FillMethod::Horizontal ? 0 : 1] *= m_fillAmount;
    return area;
}

}  // namespace engine
