/*
 * Pins down how canvases turn screen pixels into canvas units and how RaycastAll picks and orders
 * the elements under a pixel. Each test starts from a fixture world with a 1080 x 1920 screen,
 * builds canvases and elements, then asks for sizes, positions or hits. Expected places are worked
 * out by hand in canvas units and turned into pixels by Screen, independently of the canvas's own
 * conversion. NamesAt reduces the hits to a list of names, front first, so draw order can be
 * compared directly. Screen has the starting resolution built in, so after a screen change a test
 * must work out its own pixels.
 */
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "tests/engine/ui/ui_rect.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The tolerance is a hundredth of a pixel or canvas unit on each axis, wide enough for float
// rounding in values around 2000.
void ExpectPoint(const glm::vec2& actual, const glm::vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

class CanvasTest : public ::testing::Test {
protected:
    // The screen is set before a test creates its first canvas, and it has to match the constants
    // in Screen, or the expected pixels are off.
    CanvasTest() { world.GetInput().SetScreen(1080, 1920, 401.0f); }

    // An image of the given size centred at a canvas point (origin at the canvas centre).
    Image& Box(const char* name, Transform& parent, glm::vec2 center, glm::vec2 size) {
        GameObject& object = world.CreateUIObject(name, &parent);
        Rect(object).SetSizeDelta(size);
        Rect(object).SetAnchoredPosition(center);
        return object.AddComponent<Image>();
    }

    // Pixels of the 1080 x 1920 screen at a canvas point: 1080 / 1280 pixels per unit.
    static glm::vec2 Screen(glm::vec2 canvasPoint) {
        // The canvas origin is the screen centre and y grows upwards, so (100, -200) becomes
        // (84.375 + 540, -168.75 + 960) = (624.375, 791.25).
        const float scale = 1080.0f / 1280.0f;
        return canvasPoint * scale + glm::vec2(540.0f, 960.0f);
    }

    // Keeps the order in which RaycastAll returns its hits, so the first name is the element on
    // top. A point that hits nothing gives an empty list.
    std::vector<std::string> NamesAt(glm::vec2 canvasPoint) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : RaycastAll(Screen(canvasPoint))) names.push_back(hit.gameObject->Name());
        return names;
    }

    World world;
};

TEST_F(CanvasTest, RootCanvasIsTheReferenceWidthWideAndKeepsTheScreensAspect) {
    struct Case {
        int width, height;
        glm::vec2 size;
        float scale;
    };
    // The width stays 1280 units and the height follows the aspect: 640 x 1136 pixels give 1280 /
    // 640 * 1136 = 2272 units, at 640 / 1280 = 0.5 pixels per unit.
    const Case cases[] = {
        {1080, 1920, {1280.0f, 1280.0f / 1080.0f * 1920.0f}, 1080.0f / 1280.0f},
        {1920, 1080, {1280.0f, 720.0f}, 1.5f},
        {640, 1136, {1280.0f, 2272.0f}, 0.5f},
    };
    Canvas& canvas = Canvas::Create(world, "canvas");
    for (const Case& c : cases) {
        world.GetInput().SetScreen(c.width, c.height, 300.0f);
        // One canvas lives through the whole loop, so each row also tests a resize. The frame run
        // here comes between the new screen and the reading of the size.
        world.Step();
        ExpectPoint(canvas.Rect().Size(), c.size);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale);
        // The static function must agree with the live canvas, since it gives the size without
        // needing one.
        ExpectPoint(RectTransform::CanvasSizeForScreen(c.width, c.height), c.size);
    }
}

TEST_F(CanvasTest, ScreenPointsMapToCanvasUnitsAndBack) {
    Canvas& canvas = Canvas::Create(world, "canvas");
    const float height = 1280.0f / 1080.0f * 1920.0f;
    // The bottom left pixel is the negative half of the canvas size, the middle pixel is zero and
    // the top right is the positive half.
    ExpectPoint(canvas.ScreenToCanvas({0.0f, 0.0f}), {-640.0f, -height / 2.0f});
    ExpectPoint(canvas.ScreenToCanvas({540.0f, 960.0f}), {0.0f, 0.0f});
    ExpectPoint(canvas.ScreenToCanvas({1080.0f, 1920.0f}), {640.0f, height / 2.0f});
    ExpectPoint(canvas.CanvasToScreen({100.0f, -200.0f}), Screen({100.0f, -200.0f}));
    // Goes from a pixel to the world and back. A point near one edge is used because at the centre
    // a wrong scale would not show.
    ExpectPoint(canvas.WorldToScreen(canvas.ScreenToWorld({12.0f, 1700.0f})), {12.0f, 1700.0f});

    // A canvas nested in a scaled and moved panel converts into its own space.
    GameObject& panel = world.CreateUIObject("panel", &canvas.GetTransform());
    Rect(panel).SetAnchoredPosition({200.0f, 100.0f});
    Rect(panel).SetLocalScale({2.0f, 2.0f, 1.0f});
    Canvas& nested = panel.AddComponent<Canvas>();
    EXPECT_FALSE(nested.IsRootCanvas());
    // The panel's offset is taken away first and its scale divided out after: (210, 80) - (200,
    // 100) = (10, -20), halved to (5, -10).
    ExpectPoint(nested.ScreenToCanvas(Screen({210.0f, 80.0f})), {5.0f, -10.0f});
    ExpectPoint(nested.CanvasToScreen({5.0f, -10.0f}), Screen({210.0f, 80.0f}));
}

TEST_F(CanvasTest, ACanvasWithARenderCameraFillsThatCamerasView) {
    // Both projections are run because in perspective the canvas must be sized for its distance,
    // while in an orthographic view its size does not depend on it. The camera is moved and turned
    // so that a canvas left at the origin or facing along z would fail.
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        GameObject& eye = world.CreateGameObject("ui camera");
        eye.GetTransform().SetPosition({3.0f, -2.0f, -10.0f});
        eye.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        Camera& camera = eye.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(5.0f);
        Canvas& canvas = Canvas::Create(world, "canvas");
        canvas.SetRenderCamera(&camera);
        canvas.SetPlaneDistance(20.0f);
        GameObject& corner = world.CreateUIObject("corner", &canvas.GetTransform());
        Rect(corner).SetAnchorMin({1.0f, 0.0f});
        Rect(corner).SetAnchorMax({1.0f, 0.0f});
        Rect(corner).SetAnchoredPosition({-100.0f, 100.0f});
        corner.AddComponent<Image>();
        world.Step();

        for (const glm::vec2 screen : {glm::vec2(0.0f), glm::vec2(1080.0f, 1920.0f), glm::vec2(300.0f, 1200.0f)}) {
            // A pixel placed on the canvas plane must come back from the camera as the same pixel,
            // with the plane distance of 20 as its depth, even at the corners of the view.
            const glm::vec3 onCanvas = canvas.ScreenToWorld(screen);
            ExpectPoint(glm::vec2(camera.WorldToScreenPoint(onCanvas)), screen);
            EXPECT_NEAR(camera.WorldToScreenPoint(onCanvas).z, 20.0f, 1e-3f);
        }
        // A point the camera puts on a pixel lands on that pixel of the canvas.
        const glm::vec2 cornerScreen = *ScreenCenterOf(Rect(corner));
        // The element sits 100 units in from the bottom right corner, which is 84.375 pixels, so
        // its centre is at (1080 - 84.375, 84.375) = (995.625, 84.375).
        ExpectPoint(cornerScreen, Screen({640.0f - 100.0f, -1280.0f / 1080.0f * 960.0f + 100.0f}));
        const glm::vec3 seen = camera.ScreenToWorldPoint({cornerScreen.x, cornerScreen.y, 20.0f});
        ExpectPoint(canvas.WorldToScreen(seen), cornerScreen);
        // An ASSERT and not an EXPECT, because calling front() on an empty list is undefined.
        ASSERT_FALSE(RaycastAll(cornerScreen).empty());
        EXPECT_EQ(RaycastAll(cornerScreen).front().gameObject, &corner);
        // Both objects are destroyed and a frame is run before the other projection gets its turn,
        // so its raycasts meet a single canvas.
        world.Destroy(canvas.GetGameObject());
        world.Destroy(eye);
        world.Step();
    }
}

TEST_F(CanvasTest, ElementsAnchoredToTheCanvasFollowAScreenChange) {
    Canvas& canvas = Canvas::Create(world, "canvas");
    GameObject& hud = world.CreateUIObject("hud", &canvas.GetTransform());
    Rect(hud).SetAnchorMin({1.0f, 1.0f});
    Rect(hud).SetAnchorMax({1.0f, 1.0f});
    Rect(hud).SetAnchoredPosition({-50.0f, -60.0f});

    // The canvas shrinks from about 2275.6 to 720 units in height, so the top right corner moves
    // to (640, 360) while the offset from the anchor stays as it was.
    world.GetInput().SetScreen(1920, 1080, 300.0f);
    world.Step();
    ExpectPoint(Rect(hud).AnchoredPosition(), {-50.0f, -60.0f});
    ExpectPoint(glm::vec2(Rect(hud).Position()), {640.0f - 50.0f, 360.0f - 60.0f});
    // Screen cannot be used here because it assumes the portrait size. By hand: (590 + 640, 300 +
    // 360) * 1.5 = (1845, 990).
    ExpectPoint(*ScreenCenterOf(Rect(hud)), (glm::vec2(640.0f - 50.0f, 360.0f - 60.0f) + glm::vec2(640.0f, 360.0f)) * 1.5f);
}

TEST_F(CanvasTest, AWindowBuiltOnItsOwnKeepsItsLayoutUnderTheCanvas) {
    Canvas& canvas = Canvas::Create(world, "canvas");
    GameObject& window = world.CreateUIObject("window");
    Rect(window).SetAnchorMin({0.0f, 0.0f});
    Rect(window).SetAnchorMax({1.0f, 1.0f});
    Rect(window).SetSizeDelta({0.0f, 0.0f});
    GameObject& title = world.CreateUIObject("title", &window.GetTransform());
    Rect(title).SetAnchorMin({0.5f, 1.0f});
    Rect(title).SetAnchorMax({0.5f, 1.0f});
    Rect(title).SetAnchoredPosition({0.0f, -100.0f});
    // Taken while the window still has no parent, so it records how a stretched window is laid out
    // without a canvas.
    const glm::vec3 before = Rect(title).Position();

    // Passing false keeps the local layout values and does not preserve the world position. The
    // title stays put all the same, which shows that the parentless window was already laid out at
    // the canvas's size.
    window.GetTransform().SetParent(&canvas.GetTransform(), false);
    ExpectPoint(glm::vec2(Rect(title).Position()), glm::vec2(before));
    ExpectPoint(*ScreenCenterOf(Rect(title)), Screen({0.0f, 1280.0f / 1080.0f * 960.0f - 100.0f}));
}

TEST_F(CanvasTest, RaycastPutsLaterSiblingsAndChildrenOnTop) {
    Canvas& canvas = Canvas::Create(world, "canvas");
    Image& back = Box("back", canvas.GetTransform(), {0.0f, 0.0f}, {400.0f, 400.0f});
    Box("inner", back.GetTransform(), {0.0f, 0.0f}, {100.0f, 100.0f});
    Box("front", canvas.GetTransform(), {150.0f, 0.0f}, {200.0f, 200.0f});

    // On the x axis, back covers -200 to 200, inner -50 to 50 and front 50 to 250. So 0 lies in
    // back and inner, 120 in back and front, and 500 in none.
    EXPECT_EQ(NamesAt({0.0f, 0.0f}), (std::vector<std::string>{"inner", "back"}));
    EXPECT_EQ(NamesAt({120.0f, 0.0f}), (std::vector<std::string>{"front", "back"}));
    EXPECT_TRUE(NamesAt({500.0f, 0.0f}).empty());

    // Moving a window to the end of its siblings draws it above them.
    back.GetTransform().SetAsLastSibling();
    EXPECT_EQ(NamesAt({120.0f, 0.0f}), (std::vector<std::string>{"back", "front"}));
}

TEST_F(CanvasTest, RaycastPutsHigherSortingOrdersOnTopThenLaterCanvases) {
    // The highest order is created first, so creation order alone would put it at the bottom. The
    // two canvases at order 0 leave the tie to be settled by which was created later.
    Canvas& popups = Canvas::Create(world, "popups", 10);
    Canvas& windows = Canvas::Create(world, "windows", 0);
    Canvas& overlay = Canvas::Create(world, "overlay", 0);
    Box("popup", popups.GetTransform(), {0.0f, 0.0f}, {100.0f, 100.0f});
    Box("window", windows.GetTransform(), {0.0f, 0.0f}, {100.0f, 100.0f});
    Box("overlay", overlay.GetTransform(), {0.0f, 0.0f}, {100.0f, 100.0f});
    EXPECT_EQ(NamesAt({0.0f, 0.0f}), (std::vector<std::string>{"popup", "overlay", "window"}));

    // Changing the order of a live canvas takes effect on the next raycast, with no frame in
    // between.
    popups.SetSortingOrder(-1);
    EXPECT_EQ(NamesAt({0.0f, 0.0f}), (std::vector<std::string>{"overlay", "window", "popup"}));
    EXPECT_EQ(RaycastAll(Screen({0.0f, 0.0f})).front().sortingOrder, 0);
}

TEST_F(CanvasTest, HiddenTransparentAndClippedElementsTakeNoHits) {
    struct Case {
        const char* name;
        std::function<void(GameObject& panel, Image& target)> change;
        bool hit;
    };
    // Each row makes one change to a scene that otherwise gives a hit. A clear image colour still
    // takes hits while a group at alpha 0 does not, so the two kinds of transparency must not be
    // treated alike.
    const Case cases[] = {
        {"untouched", [](GameObject&, Image&) {}, true},
        {"a see-through image still takes hits", [](GameObject&, Image& t) { t.SetColor({1, 1, 1, 0}); }, true},
        {"inactive", [](GameObject&, Image& t) { t.GetGameObject().SetActive(false); }, false},
        {"inactive parent", [](GameObject& p, Image&) { p.SetActive(false); }, false},
        {"disabled graphic", [](GameObject&, Image& t) { t.SetEnabled(false); }, false},
        {"not a raycast target", [](GameObject&, Image& t) { t.SetRaycastTarget(false); }, false},
        {"group lets raycasts through",
         [](GameObject& p, Image&) { p.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, false},
        {"group faded out", [](GameObject& p, Image&) { p.AddComponent<CanvasGroup>().SetAlpha(0.0f); }, false},
        {"half faded groups still take hits",
         [](GameObject& p, Image& t) {
             // Neither group is fully faded, and even multiplied they leave 0.25, so the target
             // still counts as visible.
             p.AddComponent<CanvasGroup>().SetAlpha(0.5f);
             t.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
         },
         true},
        {"a disabled group counts for nothing",
         [](GameObject& p, Image&) {
             // Alpha 0 and not blocking raycasts each stop the hit on their own, as the rows above
             // show, so disabling the group has to cancel both.
             auto& group = p.AddComponent<CanvasGroup>();
             group.SetAlpha(0.0f);
             group.SetBlocksRaycasts(false);
             group.SetEnabled(false);
         },
         true},
        {"masked out", [](GameObject& p, Image&) { p.AddComponent<Mask>(); }, false},
        {"disabled mask", [](GameObject& p, Image&) { p.AddComponent<Mask>().SetEnabled(false); }, true},
        {"disabled canvas",
         [](GameObject& p, Image&) { Canvas::RootCanvasOf(p.GetTransform())->SetEnabled(false); }, false},
        {"scaled to nothing", [](GameObject&, Image& t) { t.GetTransform().SetLocalScale(glm::vec3(0.0f)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each row keeps one change from leaking into the next. The fixture's
        // world stays empty in this test, so it adds no hits.
        World caseWorld;
        caseWorld.GetInput().SetScreen(1080, 1920, 401.0f);
        Canvas& canvas = Canvas::Create(caseWorld, "canvas");
        GameObject& panel = caseWorld.CreateUIObject("panel", &canvas.GetTransform());
        Rect(panel).SetSizeDelta({100.0f, 100.0f});
        GameObject& target = caseWorld.CreateUIObject("target", &panel.GetTransform());
        Rect(target).SetSizeDelta({100.0f, 100.0f});
        Rect(target).SetAnchoredPosition({80.0f, 0.0f});  // half of it beyond the panel
        Image& image = target.AddComponent<Image>();
        c.change(panel, image);
        // The target spans x from 30 to 130 and the panel ends at 50, so 110 is on the target but
        // off the panel, where a mask on the panel would clip it. The panel has no image of its
        // own and cannot be the hit.
        const auto hits = RaycastAll(Screen({110.0f, 0.0f}));
        EXPECT_EQ(!hits.empty(), c.hit);
        if (!hits.empty()) {
            EXPECT_EQ(hits.front().graphic, &image);
        }
    }
}

TEST_F(CanvasTest, MaskedElementsAreStillHitInsideTheMask) {
    Canvas& canvas = Canvas::Create(world, "canvas");
    GameObject& viewport = world.CreateUIObject("viewport", &canvas.GetTransform());
    Rect(viewport).SetSizeDelta({200.0f, 200.0f});
    viewport.AddComponent<Mask>();
    Box("row", viewport.GetTransform(), {0.0f, 100.0f}, {200.0f, 100.0f});
    // The viewport covers y from -100 to 100 and the row 50 to 150. Both points lie on the row,
    // but 120 is past the mask's edge. The viewport has no graphic, so it is missing from the
    // list.
    EXPECT_EQ(NamesAt({0.0f, 90.0f}), (std::vector<std::string>{"row"}));
    EXPECT_TRUE(NamesAt({0.0f, 120.0f}).empty());
}

TEST_F(CanvasTest, RotatedAndScaledElementsAreHitWhereTheyAreDrawn) {
    Canvas& canvas = Canvas::Create(world, "canvas");
    Image& bar = Box("bar", canvas.GetTransform(), {100.0f, 0.0f}, {200.0f, 20.0f});
    bar.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    bar.GetTransform().SetLocalScale({1.5f, 1.0f, 1.0f});
    // Scaling lengthens the bar to 300 and the turn stands it upright, so it covers x 90 to 110
    // and y -150 to 150. Height 140 is reached only with the scale applied, and x = 180 would be
    // hit only if the rotation were ignored.
    EXPECT_EQ(NamesAt({100.0f, 140.0f}), (std::vector<std::string>{"bar"}));
    EXPECT_TRUE(NamesAt({180.0f, 0.0f}).empty());
    ExpectPoint(*ScreenCenterOf(Rect(bar.GetGameObject())), Screen({100.0f, 0.0f}));
}

TEST_F(CanvasTest, ACanvasOnAPlainObjectSaysSoAndTakesNoHits) {
    Log::SetConsoleEnabled(false);
    // The capture has to exist before the canvas is added, as the error is logged while the
    // component is being attached. The console is off for that moment so that an expected error
    // does not clutter the test output.
    LogCapture log;
    GameObject& plain = world.CreateGameObject("plain");
    plain.AddComponent<Canvas>();
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The canvas on plain needs a UI object; it takes no part in the UI"));
    // The box would be hit under a working canvas, so the empty result comes from the canvas being
    // left out.
    Box("box", plain.GetTransform(), {0.0f, 0.0f}, {100.0f, 100.0f});
    world.Step();
    EXPECT_TRUE(RaycastAll(Screen({0.0f, 0.0f})).empty());
}

TEST_F(CanvasTest, ScreenCenterOfIsWhereAClickHitsTheElement) {
    Canvas& canvas = Canvas::Create(world, "canvas");
    GameObject& corner = world.CreateUIObject("corner", &canvas.GetTransform());
    Rect(corner).SetAnchorMin({0.0f, 0.0f});
    Rect(corner).SetAnchorMax({0.0f, 0.0f});
    Rect(corner).SetPivot({0.0f, 0.0f});
    Rect(corner).SetSizeDelta({128.0f, 64.0f});
    Rect(corner).SetAnchoredPosition({32.0f, 16.0f});
    corner.AddComponent<Image>();
    // With its pivot in its lower left corner, the element shows that the centre of the rectangle
    // is returned and not the pivot: (96, 48) units from the screen corner, or (81, 40.5) pixels.
    const glm::vec2 center = *ScreenCenterOf(Rect(corner));
    ExpectPoint(center, glm::vec2(32.0f + 64.0f, 16.0f + 32.0f) * (1080.0f / 1280.0f));
    ASSERT_EQ(RaycastAll(center).size(), 1u);
    EXPECT_EQ(RaycastAll(center).front().gameObject, &corner);

    GameObject& loose = world.CreateUIObject("loose");
    // Without a canvas above it an element has no place on the screen, so the result is empty. The
    // other tests dereference it unchecked because their elements sit under a canvas.
    EXPECT_FALSE(ScreenCenterOf(Rect(loose)).has_value());
}

}  // namespace
