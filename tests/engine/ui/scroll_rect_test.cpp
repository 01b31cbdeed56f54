/*
 * Checks how a ScrollRect moves its content inside a 200 x 200 view and how it reports that
 * movement as normalized positions. The fixture builds a canvas, view and content for each test;
 * the test then sizes the content, scrolls or sets a position, and reads the result back from the
 * ScrollRect, from the content's corners or from both. SetContentSize has to come first, since the
 * travel along an axis is the content's size less the view's 200.
 */
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_rect.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 200 x 200 scroll view whose content, hung from the viewport's top left, is `size` big.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        Canvas& canvas = Canvas::Create(world, "canvas");
        GameObject& view = world.CreateUIObject("view", &canvas.GetTransform());
        Rect(view).SetSizeDelta({200.0f, 200.0f});
        scroll = &view.AddComponent<ScrollRect>();
        content = &Rect(world.CreateUIObject("content", &view.GetTransform()));
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        scroll->SetContent(content);
    }

    void SetContentSize(glm::vec2 size) {
        content->SetSizeDelta(size);
        // Puts the content's top left corner on the view's, so a test starts at vertical 1 and
        // horizontal 0.
        content->SetAnchoredPosition({0.0f, 0.0f});
    }
    // The content's top edge measured from the viewport's top edge.
    float TopOffset() const { return content->CornerMaxInParent().y - 100.0f; }
    // The view spans -100 to 100 about its centre, so adding 100 measures from its left edge;
    // content moved left gives a negative offset.
    float LeftOffset() const { return content->CornerMinInParent().x + 100.0f; }

    World world;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, VerticalPositionOneIsTheTopAndZeroTheBottom) {
    SetContentSize({200.0f, 600.0f});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

    struct Case {
        float set, read, topOffset;
    };
    // 600 of content in a 200 view leaves 400 of travel: 0.25 sits (1 - 0.25) * 400 = 300 below
    // the top, and 1.7 and -3 are clamped to 1 and 0.
    const Case cases[] = {
        {0.0f, 0.0f, 400.0f}, {0.25f, 0.25f, 300.0f}, {1.0f, 1.0f, 0.0f}, {1.7f, 1.0f, 0.0f}, {-3.0f, 0.0f, 400.0f},
    };
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.read, 1e-5f) << c.set;
        EXPECT_NEAR(TopOffset(), c.topOffset, 1e-3f) << c.set;
    }
    // Scrolling to the bottom and back to the top, as the scroll helpers do.
    scroll->SetVerticalNormalizedPosition(0.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(TopOffset(), 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, HorizontalPositionZeroIsTheLeftEnd) {
    SetContentSize({500.0f, 200.0f});
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(LeftOffset(), -300.0f, 1e-3f);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(LeftOffset(), -150.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ContentThatFitsDoesNotMove) {
    SetContentSize({200.0f, 200.0f});
    scroll->SetVerticalNormalizedPosition(0.0f);
    scroll->ScrollBy({30.0f, 30.0f});
    EXPECT_NEAR(TopOffset(), 0.0f, 1e-3f);
    EXPECT_NEAR(LeftOffset(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);

    scroll->SetContent(nullptr);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
}

TEST_F(ScrollRectTest, ScrollingFollowsTheEnabledAxesAndStopsAtTheEnds) {
    SetContentSize({500.0f, 600.0f});
    scroll->ScrollBy({-50.0f, 150.0f});
    EXPECT_NEAR(TopOffset(), 150.0f, 1e-3f);
    EXPECT_NEAR(LeftOffset(), -50.0f, 1e-3f);

    scroll->SetHorizontal(false);
    // The x part is ignored while horizontal scrolling is off; the y part would reach 150 + 1000
    // but stops at 400, the bottom.
    scroll->ScrollBy({-50.0f, 1000.0f});
    EXPECT_NEAR(LeftOffset(), -50.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
    scroll->ScrollBy({0.0f, -1000.0f});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-5f);

    // A switched-off scroll view, as a hidden window has, does not scroll.
    scroll->SetEnabled(false);
    // The content is at the top with 400 of travel left, so an offset of 0 shows that the call did
    // nothing.
    scroll->ScrollBy({0.0f, 100.0f});
    EXPECT_NEAR(TopOffset(), 0.0f, 1e-3f);
}

}  // namespace
