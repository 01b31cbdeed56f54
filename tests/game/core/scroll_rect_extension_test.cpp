/*
 * Checks that the two jump helpers set a scroll view's normalized position to 1 for the top and 0
 * for the bottom, and that the content's edge then meets the viewport's edge.
 */
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/scroll_rect_extension.h"

#include <gtest/gtest.h>

namespace {

engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.GetTransform());
}

TEST(ScrollRectExtensionTest, JumpsPutTheContentsTopOrBottomAtTheViewportsEdge) {
    engine::World world;
    engine::GameObject& view = world.CreateUIObject("view");
    Rect(view).SetRootSize({100, 100});
    Rect(view).SetSizeDelta({100, 100});
    engine::GameObject& content = world.CreateUIObject("content", &view.GetTransform());
    Rect(content).SetSizeDelta({100, 300});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&Rect(content));
    // Starts halfway so that each jump has to move the content.
    scroll.SetVerticalNormalizedPosition(0.5f);

    // The viewport spans y = -50..50 around its pivot; the content is 300 high.
    ScrollRectExtension::ScrollToTop(scroll);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-4);
    // At the top the content spans y = -250 to 50, so its upper edge meets the viewport's upper
    // edge.
    EXPECT_NEAR(Rect(content).CornerMaxInParent().y, 50.0f, 1e-3);

    ScrollRectExtension::ScrollToBottom(scroll);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-4);
    // At the bottom it spans -50 to 250, so the lower edges meet instead.
    EXPECT_NEAR(Rect(content).CornerMinInParent().y, -50.0f, 1e-3);
}

}  // namespace
