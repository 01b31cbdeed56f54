#pragma once
// ScrollRectExtension: jumps of a scroll view to either end of its content.

#include "engine/ui/scroll_rect.h"

struct ScrollRectExtension {
    // The content's top at the viewport's top (vertical normalised position 1).
    static void ScrollToTop(engine::ScrollRect& scrollRect) { scrollRect.SetVerticalNormalizedPosition(1.0f); }
    // The content's bottom at the viewport's bottom (vertical normalised position 0).
    static void ScrollToBottom(engine::ScrollRect& scrollRect) { scrollRect.SetVerticalNormalizedPosition(0.0f); }
};
