/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into offsets,
 * corners, sizes and world points. The fixture centres a 400 x 300 parent in a 1000 x 1000 root
 * area, so it spans (-200, -150) to (200, 150) in its own space, with y up, until a test changes
 * it. Tests hang children from it or build a root of their own, drive the setters and compare the
 * getters within a thousandth. The expected corners follow one rule: the parent's anchor point
 * plus the matching offset.
 */
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

using namespace engine;

namespace {

void ExpectVec(const glm::vec2& actual, const glm::vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        parent = &Rect(world.CreateUIObject("parent"));
        parent->SetRootSize({1000.0f, 1000.0f});
        parent->SetSizeDelta({400.0f, 300.0f});
    }

    // The cast to a reference throws std::bad_cast if the object carries another kind of
    // transform, so a wrong object ends the test instead of yielding a null.
    static RectTransform& Rect(GameObject& object) { return dynamic_cast<RectTransform&>(object.GetTransform()); }
    RectTransform& Child(const char* name = "child", Transform* under = nullptr) {
        return Rect(world.CreateUIObject(name, under ? under : parent));
    }

    // The layouts a designer builds from anchors and offsets: a bar along the parent's top and a
    // panel filling it, set through the per-axis setters in the order the stretch helpers use.
    static void StretchAlongTop(RectTransform& rect, float left, float offsetY, float right, float height,
                                bool movePivot) {
        // Anchors come first because offsets are measured from them. With both y anchors at 1 the
        // height is the size delta alone, while the width follows the parent.
        rect.SetAnchorMin({0.0f, 1.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        if (movePivot) rect.SetPivot({rect.Pivot().x, 1.0f});
        // Each setter takes both axes, so the other axis is read back and passed through. The
        // right inset is negated because offsets grow to the right: left 10 and right 20 give -200
        // + 10 = -190 and 200 - 20 = 180.
        rect.SetOffsetMin({left, rect.OffsetMin().y});
        rect.SetOffsetMax({-right, rect.OffsetMax().y});
        // x is read only now, after the offsets have settled it; an older value would shift the
        // left and right edges.
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, offsetY});
        rect.SetSizeDelta({rect.SizeDelta().x, height});
    }

    World world;
    RectTransform* parent = nullptr;
};

// The rule is offsetMin = anchored - sizeDelta * pivot and offsetMax = anchored + sizeDelta * (1 -
// pivot). In the third case x gives -8 - 40 * 0.25 = -18 and -8 + 40 * 0.75 = 22. Its negative
// height puts the maximum y offset, 4 - 30 = -26, below the minimum, which is allowed.
TEST_F(RectTransformTest, OffsetsFollowAnchoredPositionSizeDeltaAndPivot) {
    struct Case {
        glm::vec2 pivot, anchored, sizeDelta, offsetMin, offsetMax;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 50.0f}, {-50.0f, -25.0f}, {50.0f, 25.0f}},
        {{0.0f, 1.0f}, {10.0f, -20.0f}, {100.0f, 50.0f}, {10.0f, -70.0f}, {110.0f, -20.0f}},
        {{0.25f, 0.0f}, {-8.0f, 4.0f}, {40.0f, -30.0f}, {-18.0f, 4.0f}, {22.0f, -26.0f}},
    };
    for (const Case& c : cases) {
        RectTransform& rect = Child();
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchored);
        rect.SetSizeDelta(c.sizeDelta);
        ExpectVec(rect.OffsetMin(), c.offsetMin);
        ExpectVec(rect.OffsetMax(), c.offsetMax);
    }
}

TEST_F(RectTransformTest, SettingOneCornerOffsetMovesOnlyThatCornerOnEachAxisAlone) {
    RectTransform& rect = Child();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.3f, 0.8f});
    // The size is the anchors' span plus the delta: 380 x 260. The pivot sits at its own fraction
    // of the span, x = -200 + 0.3 * 400 = -80, and the left edge 0.3 * 380 = 114 further left, at
    // -194.
    rect.SetSizeDelta({-20.0f, -40.0f});
    ExpectVec(rect.CornerMinInParent(), {-194.0f, -118.0f});
    ExpectVec(rect.CornerMaxInParent(), {186.0f, 142.0f});

    // The setter has to change size delta and anchored position together, or the opposite edge
    // would move too. The left edge goes to -200 + 15 = -185 while the right one stays at 186.
    rect.SetOffsetMin({15.0f, rect.OffsetMin().y});
    ExpectVec(rect.CornerMinInParent(), {-185.0f, -118.0f});
    ExpectVec(rect.CornerMaxInParent(), {186.0f, 142.0f});

    rect.SetOffsetMax({rect.OffsetMax().x, -5.0f});
    ExpectVec(rect.CornerMinInParent(), {-185.0f, -118.0f});
    ExpectVec(rect.CornerMaxInParent(), {186.0f, 145.0f});
    ExpectVec(rect.Size(), {371.0f, 263.0f});
    ExpectVec(rect.Pivot(), {0.3f, 0.8f});
}

TEST_F(RectTransformTest, AnchorsAndPivotKeepAnchoredPositionAndSizeDelta) {
    RectTransform& rect = Child();
    rect.SetAnchoredPosition({30.0f, -10.0f});
    rect.SetSizeDelta({80.0f, 60.0f});
    // Changed after position and size on purpose: those two numbers must survive, and the
    // rectangle moves in the parent instead.
    rect.SetAnchorMin({1.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({1.0f, 0.0f});
    ExpectVec(rect.AnchoredPosition(), {30.0f, -10.0f});
    ExpectVec(rect.SizeDelta(), {80.0f, 60.0f});
    // The pivot (its lower right corner) sits 30 right of and 10 below the parent's top right.
    ExpectVec(rect.CornerMinInParent(), {200.0f + 30.0f - 80.0f, 150.0f - 10.0f});
    ExpectVec(rect.CornerMaxInParent(), {200.0f + 30.0f, 150.0f - 10.0f + 60.0f});
}

TEST_F(RectTransformTest, BarAlongTheTopWithAndWithoutMovingThePivot) {
    RectTransform& pinned = Child("pinned");
    StretchAlongTop(pinned, 10.0f, -10.0f, 20.0f, 40.0f, true);
    ExpectVec(pinned.CornerMinInParent(), {-190.0f, 150.0f - 50.0f});
    ExpectVec(pinned.CornerMaxInParent(), {180.0f, 150.0f - 10.0f});

    // With the pivot left at the centre, the bar's centre is 10 below the top and its top
    // edge sticks out 10 above the parent.
    RectTransform& centred = Child("centred");
    StretchAlongTop(centred, 10.0f, -10.0f, 20.0f, 40.0f, false);
    ExpectVec(centred.CornerMinInParent(), {-190.0f, 150.0f - 30.0f});
    ExpectVec(centred.CornerMaxInParent(), {180.0f, 150.0f + 10.0f});
}

TEST_F(RectTransformTest, FullStretchWithoutPaddingCoversTheParentWhateverThePivot) {
    for (const glm::vec2 pivot : {glm::vec2(0.5f), glm::vec2(0.0f, 1.0f), glm::vec2(0.9f, 0.2f)}) {
        RectTransform& rect = Child();
        rect.SetPivot(pivot);
        // A leftover position that the two offset setters have to cancel, whatever the pivot.
        rect.SetAnchoredPosition({33.0f, -12.0f});
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetOffsetMin({0.0f, 0.0f});
        rect.SetOffsetMax({0.0f, 0.0f});
        ExpectVec(rect.CornerMinInParent(), {-200.0f, -150.0f});
        ExpectVec(rect.CornerMaxInParent(), {200.0f, 150.0f});
        ExpectVec(rect.Size(), {400.0f, 300.0f});
    }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsChangesOneAxis) {
    RectTransform& rect = Child();
    rect.SetAnchorMin({0.25f, 0.0f});
    rect.SetAnchorMax({0.75f, 0.5f});
    // The anchors span 200 x 150. The setter stores the wanted size minus that span, so 120
    // becomes a delta of -80, and the height keeps its default delta of 100.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120.0f);
    ExpectVec(rect.Size(), {120.0f, 150.0f + 100.0f});
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 10.0f);
    ExpectVec(rect.Size(), {120.0f, 10.0f});
    ExpectVec(rect.SizeDelta(), {120.0f - 200.0f, 10.0f - 150.0f});
}

TEST_F(RectTransformTest, ElementsBelowAResizedRectangleKeepTheirAnchoredPositions) {
    RectTransform& corner = Child("corner");
    corner.SetAnchorMin({1.0f, 1.0f});
    corner.SetAnchorMax({1.0f, 1.0f});
    corner.SetAnchoredPosition({-10.0f, -10.0f});
    RectTransform& fill = Child("fill");
    fill.SetAnchorMin({0.0f, 0.0f});
    fill.SetAnchorMax({1.0f, 1.0f});
    fill.SetSizeDelta({0.0f, 0.0f});
    RectTransform& inFill = Child("inFill", &fill);
    inFill.SetAnchorMin({0.0f, 0.0f});
    inFill.SetAnchorMax({0.0f, 0.0f});
    inFill.SetAnchoredPosition({5.0f, 5.0f});

    // Resized after the children are placed, so their local positions must be worked out anew from
    // the anchored ones. The new pivot also moves the parent's local origin to its lower left
    // corner.
    parent->SetSizeDelta({600.0f, 100.0f});
    parent->SetPivot({0.0f, 0.0f});

    ExpectVec(corner.AnchoredPosition(), {-10.0f, -10.0f});
    ExpectVec(glm::vec2(corner.LocalPosition()), {600.0f - 10.0f, 100.0f - 10.0f});
    ExpectVec(fill.Size(), {600.0f, 100.0f});
    // Measured from the central pivot of fill, which lies at (300, 50) in the world; adding (-295,
    // -45) gives (5, 5) again.
    ExpectVec(glm::vec2(inFill.LocalPosition()), {-300.0f + 5.0f, -50.0f + 5.0f});
    ExpectVec(glm::vec2(inFill.Position()), {5.0f, 5.0f});
}

TEST_F(RectTransformTest, TransformMovesShowInTheAnchoredPositionAndReparentingKeepsLocalPlacement) {
    RectTransform& rect = Child();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetLocalPosition({-150.0f, -100.0f, 3.0f});
    ExpectVec(rect.AnchoredPosition(), {50.0f, 50.0f});

    RectTransform& other = Rect(world.CreateUIObject("other"));
    other.SetRootSize({100.0f, 100.0f});
    other.SetSizeDelta({0.0f, 0.0f});
    other.SetAnchorMin({0.0f, 0.0f});
    other.SetAnchorMax({1.0f, 1.0f});
    // With false the local position stays, depth included, and the anchored position is derived
    // again. The new parent's lower left is (-50, -50), so (-150, -100) becomes (-100, -50).
    rect.SetParent(&other, false);
    ExpectVec(rect.LocalPosition(), {-150.0f, -100.0f, 3.0f});
    ExpectVec(rect.AnchoredPosition(), {-100.0f, -50.0f});
}

TEST_F(RectTransformTest, WorldCornersGoThroughParentPlacementPivotAndScale) {
    parent->SetPivot({0.0f, 0.0f});
    parent->SetLocalPosition({100.0f, 50.0f, 0.0f});
    parent->SetLocalScale({2.0f, 2.0f, 1.0f});
    RectTransform& rect = Child();
    rect.SetAnchorMin({1.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({1.0f, 0.0f});
    rect.SetSizeDelta({40.0f, 20.0f});
    rect.SetAnchoredPosition({-10.0f, 5.0f});
    // Its own scale shrinks the rectangle towards the pivot: 40 wide becomes 20, from x 370 to 390
    // in the parent.
    rect.SetLocalScale({0.5f, 1.0f, 1.0f});

    // Its pivot lies at (390, 5) in the parent; the parent doubles and moves everything.
    const auto corners = rect.WorldCorners();
    ExpectVec(corners[0], {100.0f + 2.0f * (390.0f - 20.0f), 50.0f + 2.0f * 5.0f, 0.0f});
    ExpectVec(corners[1], {100.0f + 2.0f * (390.0f - 20.0f), 50.0f + 2.0f * 25.0f, 0.0f});
    ExpectVec(corners[2], {100.0f + 2.0f * 390.0f, 50.0f + 2.0f * 25.0f, 0.0f});
    ExpectVec(corners[3], {100.0f + 2.0f * 390.0f, 50.0f + 2.0f * 5.0f, 0.0f});
    ExpectVec(rect.WorldCenter(), {100.0f + 2.0f * 380.0f, 50.0f + 2.0f * 15.0f, 0.0f});
}

TEST_F(RectTransformTest, ContainmentIncludesEdgesAndFollowsRotationAndScale) {
    RectTransform& rect = Child();
    rect.SetSizeDelta({100.0f, 20.0f});
    // The point lies exactly on the corner of the 100 x 20 rectangle and counts as inside.
    EXPECT_TRUE(rect.ContainsWorldPoint({50.0f, -10.0f, 0.0f}));
    EXPECT_FALSE(rect.ContainsWorldPoint({50.01f, 0.0f, 0.0f}));

    rect.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    // Turned a quarter, the bar stands upright: 20 wide and 100 tall around the parent's pivot.
    EXPECT_TRUE(rect.ContainsWorldPoint({0.0f, 45.0f, 0.0f}));
    EXPECT_TRUE(rect.ContainsWorldPoint({9.0f, -49.0f, 7.0f}));
    EXPECT_FALSE(rect.ContainsWorldPoint({45.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(rect.ContainsWorldPoint({0.0f, 50.5f, 0.0f}));

    // A zero scale has no inverse, so there is no local point to return and nothing is contained,
    // not even the pivot.
    rect.SetLocalScale({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(rect.WorldToLocalPoint({0.0f, 0.0f, 0.0f}).has_value());
    EXPECT_FALSE(rect.ContainsWorldPoint({0.0f, 0.0f, 0.0f}));
}

TEST_F(RectTransformTest, RootWithoutAnAreaFillsTheScreensCanvasCentredOnItsOrigin) {
    world.GetInput().SetScreen(1080, 1920, 401.0f);
    // SetRootSize is not called here, so the area comes from the screen: 1080 pixels map to 1280
    // canvas units, and the height grows by the same factor to about 2275.6.
    RectTransform& root = Rect(world.CreateUIObject("window"));
    root.SetAnchorMin({0.0f, 0.0f});
    root.SetAnchorMax({1.0f, 1.0f});
    root.SetSizeDelta({0.0f, 0.0f});
    ExpectVec(root.Size(), {1280.0f, 1280.0f / 1080.0f * 1920.0f});
    ExpectVec(root.CornerMinInParent(), -root.Size() * 0.5f);
    ExpectVec(glm::vec2(root.LocalPosition()), {0.0f, 0.0f});
}

}  // namespace
