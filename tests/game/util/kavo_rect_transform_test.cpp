/*
 * Checks where KavoRectTransform puts a child rectangle that is stretched inside a 400 x 300
 * parent. The fixture builds both in one world and gives the child an uneven starting layout; a
 * test then stretches it and usually reads the result back as distances from the parent's
 * lower-left corner. Comparing edges lets one expectation cover anchors, pivot, position and size
 * together. Other checks look at the raw properties, an unknown layout value and a nested child.
 */
#include "game/util/kavo_rect_transform.h"

#include "engine/core/world.h"

#include <gtest/gtest.h>

using Kavo::UI::KavoRectStretch;
using Kavo::UI::KavoRectTransform;

namespace {

// Edges of a rectangle measured from its parent's lower-left corner.
struct Edges {
    // Right and top are measured from that same corner, not inwards from the far sides: a right
    // padding of 20 in the 400 wide parent reads as 380.
    float left, bottom, right, top;
};

class KavoRectTransformTest : public testing::Test {
protected:
    KavoRectTransformTest() {
        engine::GameObject& parentObject = world.CreateUIObject("Panel");
        parent = &static_cast<engine::RectTransform&>(parentObject.GetTransform());
        parent->SetSizeDelta({400.0f, 300.0f});
        engine::GameObject& childObject = world.CreateUIObject("Bar", parent);
        rect = &static_cast<engine::RectTransform&>(childObject.GetTransform());
        // Some earlier layout that the stretch must not depend on.
        rect->SetAnchorMin({0.2f, 0.3f});
        rect->SetAnchorMax({0.6f, 0.9f});
        // The pivot differs on the two axes and is never 0, 0.5 or 1, so a test can tell which
        // axis a stretch has rewritten.
        rect->SetPivot({0.25f, 0.75f});
        rect->SetAnchoredPosition({13.0f, -7.0f});
        rect->SetSizeDelta({30.0f, 20.0f});
    }

    Edges EdgesInParent() const {
        // Taking off the parent's own minimum corner keeps the expected edges independent of where
        // the parent's pivot lies.
        const glm::vec2 origin = parent->RectMin();
        const glm::vec2 min = rect->CornerMinInParent() - origin;
        const glm::vec2 max = rect->CornerMaxInParent() - origin;
        return {min.x, min.y, max.x, max.y};
    }

    void ExpectEdges(const Edges& expected) const {
        const Edges edges = EdgesInParent();
        EXPECT_NEAR(edges.left, expected.left, 1e-3f);
        EXPECT_NEAR(edges.bottom, expected.bottom, 1e-3f);
        EXPECT_NEAR(edges.right, expected.right, 1e-3f);
        EXPECT_NEAR(edges.top, expected.top, 1e-3f);
    }

    engine::World world;
    engine::RectTransform* parent = nullptr;
    engine::RectTransform* rect = nullptr;
};

// The offset moves the pivot line, and the bar's height is laid out around it: for
// HorizontalCenter the line is at 300 / 2 + 5 = 155, so a height of 40 spans 135 to 175.
TEST_F(KavoRectTransformTest, EveryLayoutPlacesTheRectangleOnItsLineWithThePivotMoved) {
    struct Case {
        KavoRectStretch stretch;
        // Arguments in call order; their meaning depends on the layout. For FullStretch they are
        // the left, top, right and bottom paddings, so 10, 20, 30, 40 gives a right edge of 370
        // and a top edge of 280.
        float a, b, c, d;
        Edges edges;
        glm::vec2 pivot;
    };
    // Bars: paddingLeft 10, offsetY 5, paddingRight 20, height 40 in a 400 x 300 parent.
    // Columns: offsetX 5, paddingTop 10, width 40, paddingBottom 20.
    const Case cases[] = {
        {KavoRectStretch::HorizontalTop, 10, 5, 20, 40, {10, 265, 380, 305}, {0.25f, 1.0f}},
        {KavoRectStretch::HorizontalCenter, 10, 5, 20, 40, {10, 135, 380, 175}, {0.25f, 0.5f}},
        {KavoRectStretch::HorizontalBottom, 10, 5, 20, 40, {10, 5, 380, 45}, {0.25f, 0.0f}},
        {KavoRectStretch::VerticalLeft, 5, 10, 40, 20, {5, 20, 45, 290}, {0.0f, 0.75f}},
        {KavoRectStretch::VerticalCenter, 5, 10, 40, 20, {185, 20, 225, 290}, {0.5f, 0.75f}},
        {KavoRectStretch::VerticalRight, 5, 10, 40, 20, {365, 20, 405, 290}, {1.0f, 0.75f}},
        {KavoRectStretch::FullStretch, 10, 20, 30, 40, {10, 40, 370, 280}, {0.25f, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stretch));
        // The previous case may have moved the pivot, so each one starts from the same value.
        rect->SetPivot({0.25f, 0.75f});
        KavoRectTransform::Stretch(*rect, c.stretch, c.a, c.b, c.c, c.d, true);
        ExpectEdges(c.edges);
        EXPECT_EQ(rect->Pivot(), c.pivot);
    }
}

TEST_F(KavoRectTransformTest, TopBarOffsetIsMeasuredFromThePivot) {
    KavoRectTransform::StretchHorizontalTop(*rect, 0, -10, 0, 40, true);
    ExpectEdges({0, 250, 400, 290});  // top edge 10 below the parent's top, bottom edge 50 below
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1.0f, 1.0f));

    rect->SetPivot({0.5f, 0.5f});
    KavoRectTransform::StretchHorizontalTop(*rect, 0, -10, 0, 40, false);
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.5f, 0.5f));
    ExpectEdges({0, 270, 400, 310});  // centre 10 below the top, so 10 stick out above it
}

TEST_F(KavoRectTransformTest, CentredColumnSitsOnTheParentsCentre) {
    // A width of 100 around x = 200 gives 150 to 250, and zero paddings let the column reach the
    // parent's full height.
    KavoRectTransform::StretchVerticalCenter(*rect, 0, 0, 100, 0, true);
    ExpectEdges({150, 0, 250, 300});
}

TEST_F(KavoRectTransformTest, FullStretchWithoutPaddingsCoversTheParentWhateverThePivot) {
    for (const glm::vec2 pivot : {glm::vec2(0.0f, 0.0f), glm::vec2(0.5f, 0.5f), glm::vec2(1.0f, 0.3f)}) {
        SCOPED_TRACE(pivot.x * 10 + pivot.y);
        rect->SetPivot(pivot);
        KavoRectTransform::StretchFull(*rect, 0, 0, 0, 0);
        ExpectEdges({0, 0, 400, 300});
        EXPECT_EQ(rect->Pivot(), pivot);
        EXPECT_EQ(rect->SizeDelta(), glm::vec2(0.0f, 0.0f));
    }
}

TEST_F(KavoRectTransformTest, FullStretchIgnoresThePivotFlag) {
    KavoRectTransform::Stretch(*rect, KavoRectStretch::FullStretch, 10, 20, 30, 40, true);
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.25f, 0.75f));
    ExpectEdges({10, 40, 370, 280});
}

TEST_F(KavoRectTransformTest, ALayoutValueOutsideTheEnumerationLeavesTheRectangleUntouched) {
    // Each property is captured separately because unchanged edges alone could hide anchors and
    // position that changed together.
    const glm::vec2 anchorMin = rect->AnchorMin(), anchorMax = rect->AnchorMax(), pivot = rect->Pivot();
    const glm::vec2 anchored = rect->AnchoredPosition(), sizeDelta = rect->SizeDelta();
    KavoRectTransform::Stretch(*rect, static_cast<KavoRectStretch>(7), 10, 20, 30, 40, true);
    EXPECT_EQ(rect->AnchorMin(), anchorMin);
    EXPECT_EQ(rect->AnchorMax(), anchorMax);
    EXPECT_EQ(rect->Pivot(), pivot);
    EXPECT_EQ(rect->AnchoredPosition(), anchored);
    EXPECT_EQ(rect->SizeDelta(), sizeDelta);
}

TEST_F(KavoRectTransformTest, ABarLeavesItsChildrenWhereTheirAnchorsPutThem) {
    engine::GameObject& labelObject = world.CreateUIObject("Label", rect);
    auto& label = static_cast<engine::RectTransform&>(labelObject.GetTransform());
    label.SetAnchorMin({0.0f, 0.0f});
    label.SetAnchorMax({1.0f, 1.0f});
    // Full anchors and no extra size make the label as large as its parent, so it must follow the
    // bar to 400 - 10 - 20 = 370 by 40.
    label.SetSizeDelta({0.0f, 0.0f});
    KavoRectTransform::StretchHorizontalBottom(*rect, 10, 5, 20, 40, true);
    EXPECT_EQ(label.Size(), rect->Size());
    EXPECT_EQ(rect->Size(), glm::vec2(370.0f, 40.0f));
}

}  // namespace
