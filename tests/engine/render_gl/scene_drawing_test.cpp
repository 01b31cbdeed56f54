/*
 * Small scenes are built in the fixture's world, drawn at 180 x 320 pixels and judged by the
 * colours at chosen places. A typical test adds a camera and meshes, calls Render, turns a world
 * point into a pixel with Camera::WorldToScreenPoint and reads the colour around it with Mean or
 * Pixel. Those two read the frame kept by the last Render, so a second Render replaces what they
 * see. Pixel rows count from the bottom up. Tests that need another viewport, or that count
 * allocations, call the renderer's RenderFrame directly, which leaves the kept frame as it was.
 */
#include "offscreen_fixture.h"

#include "engine/render/blob_shadow.h"
#include "engine/render/gl/gl_read_pixels.h"
#include "engine/render/image_file.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_lighting.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The green channel is what tells this red from the background: 0.1 here, against more than 0.8 in
// the default sky where the tests sample it.
constexpr glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1.0f};

using SceneDrawingTest = OffscreenFixture;

TEST_F(SceneDrawingTest, ALitRedBoxShowsRedInTheMiddleAndTheSkyGradientAtTheTop) {
    AddCamera();
    AddMesh("Box", PrimitiveMesh::Box, {0, 0, 4}, kRed);
    Render();
    // The world has no SceneLighting component, so the expected sky colours come from
    // default-constructed settings.
    const LightingSettings sky;
    const glm::vec4 middle = Mean(kWidth / 2 - 5, kHeight / 2 - 5, 10, 10);
    EXPECT_GT(middle.x, 0.3f);
    EXPECT_LT(middle.y, 0.15f);
    EXPECT_LT(middle.z, 0.15f);
    // Rows count upwards, so the strip starting at kHeight - 4 is the top of the picture and the
    // one starting at 0 is the bottom, where the horizon colour is expected.
    EXPECT_TRUE(Near(Mean(0, kHeight - 4, kWidth, 4), sky.skyTopColor, 0.03f));
    EXPECT_TRUE(Near(Mean(0, 0, kWidth, 4), sky.skyHorizonColor, 0.03f));
}

TEST_F(SceneDrawingTest, EveryBuiltInMeshShowsItsOutsideToACameraAboveIt) {
    Camera& camera = AddCamera();
    camera.GetTransform().SetPosition({0, 4, -7});
    camera.GetTransform().LookAt({0, 0.5f, 3});
    const PrimitiveMesh meshes[] = {PrimitiveMesh::Box,      PrimitiveMesh::Sphere, PrimitiveMesh::Capsule,
                                    PrimitiveMesh::Cylinder, PrimitiveMesh::Plane,  PrimitiveMesh::Quad};
    // Entries pair with `meshes` by index. The plane lies flat at y = 0.01, which is why the
    // camera has to look from above to see its outside.
    const glm::vec3 places[] = {{-1.6f, 0.5f, 1}, {0, 0.5f, 1}, {1.6f, 1, 1}, {-1.6f, 1, 5}, {0, 0.01f, 5}, {1.6f, 0.6f, 5}};
    for (int i = 0; i < 6; ++i) AddMesh("Mesh", meshes[i], places[i], {0.2f, 0.4f, 0.9f, 1.0f});
    Render();
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 screen = camera.WorldToScreenPoint(places[i]);
        const glm::vec4 color = Mean(static_cast<int>(screen.x) - 2, static_cast<int>(screen.y) - 2, 4, 4);
        // The meshes are lit, so their exact shade depends on the light. The test compares
        // channels instead: the base colour has 0.9 blue against 0.2 red, and that lead must
        // survive the shading.
        EXPECT_GT(color.z, color.x + 0.2f) << "mesh " << i;
    }
}

// A 32 x 16 page whose right half is a sprite: red bottom left, blue top left, clear right.
Texture2D PageOfASprite() {
    // The left half stays green, a colour no expectation on this page accepts, so sampling outside
    // the sprite's pageRect would show up.
    Texture2D page(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            glm::vec4 color(0, 1, 0, 1);
            // At x = 20 the page is red for y = 3 and blue for y = 12; at x = 28 it is clear for
            // any y.
            if (x >= 16) color = x >= 24 ? glm::vec4(0) : y < 8 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 1);
            page.SetPixel(x, y, color);
        }
    return page;
}

// The page made in code, and read from a file: that one lets its pixels go once drawn, and a
// renderer made afresh (as when a browser gives a lost context back) draws it as before.
TEST_F(SceneDrawingTest, ASpritePartOfAPageCoversACardUprightAndThePrintedFrontOfABox) {
    test_support::TempFolder folder("scene-drawing");
    const std::filesystem::path file = folder.Path() / "page.png";
    const std::vector<uint8_t> png = PageOfASprite().EncodeToPNG();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Camera& camera = AddCamera();
    // Both materials point at this one sprite, so assigning sprite.page below changes the picture
    // on the card and on the box together.
    Sprite sprite;
    sprite.pageRect = {16, 0, 16, 16};
    MeshRenderer& card = AddMesh("Card", PrimitiveMesh::Quad, {-0.8f, 0, 4}, {1, 1, 1, 1}, glm::vec3(1.2f));
    card.GetMaterial().sprite = &sprite;
    card.GetMaterial().lit = false;
    MeshRenderer& box = AddMesh("Box", PrimitiveMesh::Box, {0.8f, 0, 4.6f}, {1, 1, 1, 1}, glm::vec3(1.2f));
    box.GetMaterial().sprite = &sprite;
    box.GetMaterial().lit = false;
    // The card spans x from -1.4 to -0.2 at z = 4, so -1.1 is the middle of the sprite's painted
    // half and -0.5 the middle of its clear half. The box is 1.2 deep around z = 4.6, which puts
    // its front at z = 4 too; there 0.5 and 1.1 are the same two middles. The clear half differs:
    // the card lets the sky through, the box shows its white base colour.
    const auto expectTheSprite = [&](const std::string& drawn) {
        SCOPED_TRACE(drawn);
        Render(drawn);
        const auto at = [&](glm::vec3 place) {
            const glm::vec3 screen = camera.WorldToScreenPoint(place);
            return Mean(int(screen.x) - 1, int(screen.y) - 1, 3, 3);
        };
        EXPECT_TRUE(Near(at({-1.1f, -0.3f, 4}), {1, 0, 0}));
        EXPECT_TRUE(Near(at({-1.1f, 0.3f, 4}), {0, 0, 1}));
        EXPECT_TRUE(Near(at({-0.5f, 0.0f, 4}), LightingSettings{}.skyHorizonColor, 0.1f));  // seen through
        EXPECT_TRUE(Near(at({0.5f, -0.3f, 4}), {1, 0, 0}));
        EXPECT_TRUE(Near(at({0.5f, 0.3f, 4}), {0, 0, 1}));
        EXPECT_TRUE(Near(at({1.1f, 0.0f, 4}), {1, 1, 1}));  // the box's own colour where the picture is clear
    };

    sprite.page = std::make_shared<Texture2D>(PageOfASprite());
    expectTheSprite("_made");
    EXPECT_TRUE(sprite.page->HoldsPixels());

    std::string error;
    sprite.page = LoadImageFile(file, error);
    ASSERT_TRUE(sprite.page) << error;
    expectTheSprite("_from_file");
    // From here the texture no longer has its pixels in memory, so the new renderer below can't
    // simply upload them again. The temporary folder with page.png still exists at that point, as
    // it lives until the test ends.
    EXPECT_FALSE(sprite.page->HoldsPixels());
    renderer.reset();
    renderer.emplace();
    expectTheSprite("_from_file_again");
}

TEST_F(SceneDrawingTest, ACardThatFacesTheCameraTurnsToItFromAnySide) {
    Camera& camera = AddCamera();
    camera.GetTransform().SetPosition({0, 3, -4});
    camera.GetTransform().LookAt({0, 0, 4});
    // Both cards stand edge-on to the camera; only the one that faces it turns and shows.
    MeshRenderer& facing = AddMesh("Facing", PrimitiveMesh::Quad, {-1, 0, 4}, kRed);
    facing.SetFacesCamera(true);
    facing.GetTransform().SetEulerAngles({0, 90, 0});
    AddMesh("EdgeOn", PrimitiveMesh::Quad, {1, 0, 4}, kRed).GetTransform().SetEulerAngles({0, 90, 0});
    Render();
    const glm::vec3 left = camera.WorldToScreenPoint({-1, 0, 4});
    const glm::vec3 right = camera.WorldToScreenPoint({1, 0, 4});
    // Counts pixels with green below 0.3 in a 30 x 30 window, so the most it can return is 900.
    // Counting works where a mean would not, as the card's outline on the screen need not fill the
    // window.
    const auto redAround = [&](glm::vec3 screen) {
        int red = 0;
        for (int y = int(screen.y) - 15; y < int(screen.y) + 15; ++y)
            for (int x = int(screen.x) - 15; x < int(screen.x) + 15; ++x) red += Pixel(x, y).y < 0.3f ? 1 : 0;
        return red;
    };
    EXPECT_GT(redAround(left), 500);  // a whole card
    // The card lies in the plane x = 1 while the camera stands at x = 0, so it is not seen exactly
    // along its edge and may cover a narrow strip; the limit is therefore above zero.
    EXPECT_LT(redAround(right), 150);  // a sliver
}

TEST_F(SceneDrawingTest, ACameraDrawsOnlyTheLayersOfItsCullingMask) {
    Camera& camera = AddCamera();
    // The mask has one bit per layer; this clears bit 9 alone, so the box left on its default
    // layer is still drawn.
    camera.SetCullingMask(~(1u << 9));
    AddMesh("Shown", PrimitiveMesh::Box, {-1, 0, 5}, kRed);
    AddMesh("Hidden", PrimitiveMesh::Box, {1, 0, 5}, kRed).GetGameObject().SetLayer(9);
    Render();
    const glm::vec3 shown = camera.WorldToScreenPoint({-1, 0, 5});
    const glm::vec3 hidden = camera.WorldToScreenPoint({1, 0, 5});
    EXPECT_GT(Pixel(int(shown.x), int(shown.y)).x, 0.3f);
    EXPECT_LT(Pixel(int(shown.x), int(shown.y)).y, 0.15f);
    EXPECT_GT(Pixel(int(hidden.x), int(hidden.y)).y, 0.8f);  // the sky
}

// Three cameras over one another: the scene's, one that clears the depth (drawing its layer 1, or
// nothing), and one that keeps the depth and draws a green quad behind the scene's red box. The
// clear is made whether or not the camera asking for it draws anything, so the quad shows.
TEST_F(SceneDrawingTest, ACameraClearingTheDepthLetsTheNextCameraDrawOverTheSceneEvenWhenItDrawsNothing) {
    for (const bool middleDraws : {true, false}) {
        SCOPED_TRACE(middleDraws ? "the clearing camera draws" : "the clearing camera draws nothing");
        // The second pass reuses the same world, so the first pass's cameras and meshes must go,
        // and the Step after the Destroy calls comes before anything new is added. Leftover
        // cameras would otherwise draw in the second picture as well.
        for (GameObject* object : world.RootObjects()) world.Destroy(*object);
        world.Step();
        Camera& scene = AddCamera("Scene");
        scene.SetCullingMask(1u << 0);
        // The depth set on a camera is its place in the drawing order: this one follows the
        // scene's camera and precedes "Over", which has 2. The three masks share no bit, so each
        // mesh is drawn by one camera only.
        Camera& clearing = AddCamera("Clearing");
        clearing.SetDepth(1.0f);
        clearing.SetClearFlags(CameraClearFlags::Depth);
        clearing.SetCullingMask(1u << 1);
        Camera& over = AddCamera("Over");
        over.SetDepth(2.0f);
        over.SetClearFlags(CameraClearFlags::Nothing);
        over.SetCullingMask(1u << 2);
        AddMesh("Box", PrimitiveMesh::Box, {0, 0, 4}, kRed, glm::vec3(2.0f)).GetMaterial().lit = false;
        // This box is far off to the side, with its nearest corner at x = 2.5, y = 4.5, so it
        // gives the clearing camera something to draw without touching the middle that is
        // measured.
        if (middleDraws)
            AddMesh("Corner", PrimitiveMesh::Box, {3, 5, 8}, kRed).GetGameObject().SetLayer(1);
        // At z = 8 the quad is behind the red box, whose front is at z = 3. If the scene's depth
        // were still there, the box would hide it and the middle would read red.
        MeshRenderer& quad = AddMesh("Quad", PrimitiveMesh::Quad, {0, 0, 8}, {0, 1, 0, 1}, glm::vec3(1.0f));
        quad.GetMaterial().lit = false;
        quad.GetGameObject().SetLayer(2);
        Render(middleDraws ? "_drawing" : "_empty");
        const glm::vec4 middle = Mean(kWidth / 2 - 2, kHeight / 2 - 2, 5, 5);
        EXPECT_GT(middle.y, 0.8f);
        EXPECT_LT(middle.x, 0.2f);
    }
}

// The sky paints the scene in place of the colour clear, which only holds while the scene fills
// the surface and a camera draws a sky: otherwise what the frame before left must not show.
TEST_F(SceneDrawingTest, BarsBesideTheSceneAndABackgroundWithoutSkyAreBlackWhateverTheFrameBeforeLeft) {
    struct Case {
        const char* name;
        RectInt viewport;
        CameraClearFlags clear;
        RectInt black;  // of the surface
    };
    const Case cases[] = {
        {"bars beside a sky", {30, 0, kWidth - 60, kHeight}, CameraClearFlags::SolidColor, {0, 0, 30, kHeight}},
        {"no camera draws a sky", {0, 0, kWidth, kHeight}, CameraClearFlags::Depth, {0, 0, kWidth, 20}},
    };
    Camera& camera = AddCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a full frame of sky, so the surface holds bright pixels that a
        // missing clear would leave visible. The flag is set again because the case before changed
        // it.
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        Render();
        camera.SetClearFlags(c.clear);
        renderer->RenderFrame(world, c.viewport, c.viewport, {kWidth, kHeight});
        // Read from the whole surface, not through ReadViewport, because in the first case the
        // black bar (columns 0 to 29) lies outside the viewport, which starts at column 30.
        const Texture2D surface = ReadFramebuffer({0, 0, kWidth, kHeight});
        // The brightest value of each channel is kept rather than a mean, so a single leftover
        // pixel is enough to fail.
        glm::vec4 brightest(0.0f);
        for (int y = c.black.y; y < c.black.y + c.black.height; ++y)
            for (int x = c.black.x; x < c.black.x + c.black.width; ++x) brightest = glm::max(brightest, surface.GetPixel(x, y));
        EXPECT_LT(std::max({brightest.x, brightest.y, brightest.z}), 0.01f);
    }
}

TEST_F(SceneDrawingTest, FogFadesFarThingsIntoTheFogColour) {
    Camera& camera = AddCamera();
    {
        World::BuildScope build(world);
        // Settings() has to be bound as a reference: the assignments below must reach the
        // component's own settings, not a copy.
        LightingSettings& lighting = world.CreateGameObject("Light").AddComponent<SceneLighting>().Settings();
        lighting.fogColor = {0.2f, 0.9f, 0.2f};
        lighting.fogStart = 10.0f;
        lighting.fogEnd = 30.0f;
    }
    // Three boxes of the same size on the screen, side by side, ever farther.
    float greens[3];
    glm::vec3 fronts[3];
    for (int i = 0; i < 3; ++i) {
        const float distance = std::array{5.0f, 20.0f, 40.0f}[static_cast<size_t>(i)];
        // Size and sideways offset both grow with distance, which keeps the boxes equally large
        // and evenly spaced on the screen. The first sits at x = -1.5, z = 5 and the last at x =
        // 12, z = 40, the same 0.3 to either side.
        const float scale = distance / 5.0f;
        AddMesh("Box", PrimitiveMesh::Box, {(i - 1) * 1.5f * scale, 0, distance}, kRed, glm::vec3(scale));
        // The front face is half a box nearer than the centre, giving 4.5, 18 and 36. Against a
        // fog from 10 to 30 these are before it, within it and beyond its end.
        fronts[i] = {(i - 1) * 1.5f * scale, 0, distance - scale / 2};
    }
    Render();
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 screen = camera.WorldToScreenPoint(fronts[i]);
        greens[i] = Mean(int(screen.x) - 2, int(screen.y) - 2, 5, 5).y;
    }
    EXPECT_LT(greens[0], 0.15f);             // before the fog starts
    EXPECT_GT(greens[1], greens[0] + 0.2f);  // half way
    // The upper limit shows that the middle box is only partly fogged, since full fog would give a
    // green of 0.9.
    EXPECT_LT(greens[1], 0.75f);
    const glm::vec3 farthest = camera.WorldToScreenPoint(fronts[2]);
    EXPECT_TRUE(Near(Mean(int(farthest.x) - 2, int(farthest.y) - 2, 5, 5), {0.2f, 0.9f, 0.2f}, 0.03f));
}

TEST_F(SceneDrawingTest, SeeThroughThingsBlendOverWhatIsBehindThemWhateverTheirOrder) {
    AddCamera();
    // The see-through pane is enabled first and is nearer; the boxes behind it still show.
    AddMesh("Pane", PrimitiveMesh::Quad, {0, 0, 3}, {0, 0, 1, 0.5f}, glm::vec3(2.0f));
    AddMesh("Far", PrimitiveMesh::Quad, {0, 0, 5}, {0, 1, 0, 0.5f}, glm::vec3(6.0f));
    AddMesh("Box", PrimitiveMesh::Box, {0, 0, 6}, {1, 0, 0, 1}, glm::vec3(10.0f, 10.0f, 1.0f))
        .GetMaterial()
        .lit = false;
    Render();
    const glm::vec4 middle = Mean(kWidth / 2 - 3, kHeight / 2 - 3, 6, 6);
    // Blue over (green over red), each pane half-lit: every colour shows.
    EXPECT_GT(middle.x, 0.1f);
    EXPECT_GT(middle.y, 0.1f);
    EXPECT_GT(middle.z, 0.2f);
    // This is the check on order. Ignoring the light, blue over green over red gives (0.25, 0.25,
    // 0.5), while green drawn last would give (0.25, 0.5, 0.25) and put green ahead of blue.
    EXPECT_GT(middle.z, middle.y);
}

TEST_F(SceneDrawingTest, SeeThroughThingsOfOneLookShareADrawUnlessSomethingBetweenOverlapsThem) {
    Camera& camera = AddCamera();
    // Drawn from back to front, the order is green at z = 8, red at 7, green at 6. The two greens
    // can share a draw only if the red box between them may be drawn before or after both, which
    // holds when it is off to the side at x = 1.2 but not when it is in line with them at -1.2.
    const auto scene = [&](float middleX) {
        const glm::vec4 green(0, 1, 0, 0.5f);
        AddMesh("Far", PrimitiveMesh::Quad, {-1.2f, 0, 8}, green).GetMaterial().lit = false;
        AddMesh("Middle", PrimitiveMesh::Box, {middleX, 0, 7}, {1, 0, 0, 0.5f}).GetMaterial().lit = false;
        AddMesh("Near", PrimitiveMesh::Quad, {-1.2f, 0, 6}, green).GetMaterial().lit = false;
    };
    scene(1.2f);
    Render("_apart");
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 3);  // the sky, the green quads, the red box

    // Only objects with a MeshRenderer go; the camera stays and is used again for the second
    // scene.
    for (MeshRenderer* mesh : world.FindObjectsOfType<MeshRenderer>()) world.Destroy(mesh->GetGameObject());
    world.Step();
    scene(-1.2f);
    Render("_overlapping");
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 4);
    // The near green quad lies over the red box, which lies over the far one.
    const glm::vec3 middle = camera.WorldToScreenPoint({-1.2f, 0, 6});
    const glm::vec4 color = Mean(int(middle.x) - 1, int(middle.y) - 1, 3, 3);
    // With the near green on top, the blend is 0.5 + 0.125 green against 0.25 red, plus an eighth
    // of the sky. Merging the two greens and drawing red last would put red ahead instead.
    EXPECT_GT(color.y, color.x + 0.2f);
}

// A card cut out of a disc picture: opaque where the disc is, so that world-space UI behind it
// is hidden there, and open past the disc's rim.
TEST_F(SceneDrawingTest, ACutOutCardHidesWhatLiesBehindItAndShowsItThroughItsCutAwayParts) {
    Camera& camera = AddCamera();
    auto page = std::make_shared<Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            page->SetPixel(x, y, glm::length(glm::vec2(x, y) - glm::vec2(15.5f)) < 14.0f ? glm::vec4(1) : glm::vec4(0));
    Sprite disc;
    disc.page = page;
    disc.pageRect = {0, 0, 32, 32};
    MeshRenderer& card = AddMesh("Card", PrimitiveMesh::Quad, {0, 0, 4}, {0, 0, 1, 1}, glm::vec3(2.0f));
    card.GetMaterial().sprite = &disc;
    card.GetMaterial().lit = false;
    card.GetMaterial().cutout = true;
    {
        // A red board of world-space UI behind the card, larger than it.
        World::BuildScope build(world);
        GameObject& board = world.CreateUIObject("Board");
        board.GetTransform().SetPosition({0, 0, 6});
        board.GetTransform().SetLocalScale(glm::vec3(0.01f));
        // The cast relies on CreateUIObject giving the object a RectTransform. A size of 400 at a
        // scale of 0.01 makes the board 4 units wide, reaching 2 units to each side of its centre.
        static_cast<RectTransform&>(board.GetTransform()).SetSizeDelta({400, 400});
        board.AddComponent<Image>().SetColor(kRed);
    }
    Render();
    const auto at = [&](glm::vec3 place) {
        const glm::vec3 screen = camera.WorldToScreenPoint(place);
        return Mean(int(screen.x) - 1, int(screen.y) - 1, 3, 3);
    };
    EXPECT_TRUE(Near(at({0, 0, 4}), {0, 0, 1}));
    EXPECT_TRUE(Near(at({0.4f, 0.4f, 4}), {0, 0, 1}));
    EXPECT_TRUE(Near(at({0.95f, 0.95f, 4}), {kRed.x, kRed.y, kRed.z}));  // the cut corner
    // Seen from the origin, x = 1.5 at z = 6 lines up with x = 1.0 at the card's z = 4, which is
    // past the disc's 0.875, so the board is visible.
    EXPECT_TRUE(Near(at({1.5f, 0, 6}), {kRed.x, kRed.y, kRed.z}));       // beside the card
}

// A mesh that fades near the camera: whole when far, blended on the way, gone when near.
TEST_F(SceneDrawingTest, AMeshThatFadesNearTheCameraIsWholeFarHalfWayBetweenAndGoneNear) {
    Camera& camera = AddCamera();
    // With a fade from 6 down to 4, the centres at 8, 5 and 3 are outside the fade, in its middle
    // and past its end. The boxes are 0.6 deep, so `front` below subtracts 0.3 to sample the face
    // turned to the camera.
    const glm::vec3 places[] = {{-1.2f, 0, 8}, {0, 0, 5}, {0.9f, 0, 3}};
    for (const glm::vec3& place : places) {
        MeshRenderer& box = AddMesh("Box", PrimitiveMesh::Box, place, kRed, glm::vec3(0.6f));
        box.GetMaterial().lit = false;
        box.GetMaterial().fadeFrom = 6.0f;
        box.GetMaterial().fadeTo = 4.0f;
    }
    Render();
    const LightingSettings sky;
    const auto front = [&](const glm::vec3& place) {
        const glm::vec3 screen = camera.WorldToScreenPoint(place - glm::vec3(0, 0, 0.3f));
        return Mean(int(screen.x) - 1, int(screen.y) - 1, 3, 3);
    };
    EXPECT_TRUE(Near(front(places[0]), {kRed.x, kRed.y, kRed.z}));
    const glm::vec4 halfWay = front(places[1]);
    EXPECT_TRUE(Near(halfWay, (glm::vec3(kRed) + sky.skyHorizonColor) * 0.5f, 0.2f));
    // The tolerance of 0.2 above is wide, so these two bounds on green also make sure the box is
    // neither whole nor gone.
    EXPECT_GT(halfWay.y, kRed.y + 0.2f);
    EXPECT_LT(halfWay.y, sky.skyHorizonColor.y - 0.2f);
    EXPECT_FALSE(Near(front(places[2]), {kRed.x, kRed.y, kRed.z}, 0.3f));
    EXPECT_GT(front(places[2]).y, 0.8f);  // the sky
}

TEST_F(SceneDrawingTest, AParticleBurstDrawsItsColourAndShadowsDarkenTheGround) {
    Camera& camera = AddCamera();
    camera.GetTransform().SetPosition({0, 2, -4});
    camera.GetTransform().LookAt({0, 0, 3});
    AddMesh("Ground", PrimitiveMesh::Plane, {0, 0, 3}, {1, 1, 1, 1}, glm::vec3(20.0f)).GetMaterial().lit = false;
    ParticleSystem* burst = nullptr;
    {
        World::BuildScope build(world);
        GameObject& coins = world.CreateGameObject("Coins");
        coins.GetTransform().SetPosition({-1, 1, 3});
        burst = &coins.AddComponent<ParticleSystem>();
        // With no steady emission, the 40 particles from Emit are the only ones, and the count
        // asserted after ten frames shows that none has died before the picture is taken.
        burst->SetRateOverTime(0.0f);
        burst->SetStartColor({1.0f, 0.77f, 0.24f, 1.0f});
        burst->SetStartSize(0.3f);
        burst->SetStartSpeed(2.0f);
        GameObject& chef = world.CreateGameObject("Chef");
        chef.GetTransform().SetPosition({1.5f, 1, 3});
        chef.AddComponent<BlobShadow>().SetOpacity(0.6f);
    }
    burst->Emit(40);
    world.StepFrames(10);
    ASSERT_EQ(burst->ParticleCount(), 40);
    Render();
    int coinPixels = 0;
    // Only the left half is searched, where the burst is at x = -1; the shadow is on the right.
    // Near's result is used here as a plain condition, so a pixel of another colour is skipped and
    // fails nothing.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth / 2; ++x)
            if (Near(Pixel(x, y), {1.0f, 0.77f, 0.24f}, 0.05f)) ++coinPixels;
    EXPECT_GT(coinPixels, 100);
    // The chef hovers at y = 1 and the shadow is looked for below it on the ground at y = 0. The
    // ground is unlit white, so the second point at z = 6 reads almost 1 and the darkening can
    // only come from the shadow.
    const glm::vec3 shadow = camera.WorldToScreenPoint({1.5f, 0, 3});
    EXPECT_LT(Pixel(int(shadow.x), int(shadow.y)).x, 0.6f);
    const glm::vec3 ground = camera.WorldToScreenPoint({1.5f, 0, 6});
    EXPECT_GT(Pixel(int(ground.x), int(ground.y)).x, 0.95f);
}

TEST_F(SceneDrawingTest, AParticleIsARoundDotInItsColourWithoutTheCornersOfItsSquare) {
    Camera& camera = AddCamera();
    ParticleSystem* dots = nullptr;
    {
        World::BuildScope build(world);
        GameObject& at = world.CreateGameObject("Dots");
        at.GetTransform().SetPosition({0, 0, 5});
        dots = &at.AddComponent<ParticleSystem>();
        dots->SetRateOverTime(0.0f);
        dots->SetStartColor(kRed);
        dots->SetStartSize(2.0f);
        // Without speed the dot stays at its emitter, so the sampled places can be fixed in
        // advance.
        dots->SetStartSpeed(0.0f);
    }
    dots->Emit(1);
    world.Step();
    Render();
    const auto at = [&](glm::vec3 place) {
        const glm::vec3 screen = camera.WorldToScreenPoint(place);
        return Mean(int(screen.x) - 1, int(screen.y) - 1, 3, 3);
    };
    EXPECT_TRUE(Near(at({0, 0, 5}), {kRed.x, kRed.y, kRed.z}));
    // The corners of its square show the sky, as it is beside the dot.
    for (const float y : {-0.9f, 0.9f}) EXPECT_TRUE(Near(at({0.9f, y, 5}), glm::vec3(at({1.5f, y, 5})), 0.02f)) << y;
}

TEST_F(SceneDrawingTest, ASteadyFrameAllocatesNothing) {
    Camera& camera = AddCamera();
    camera.GetTransform().SetPosition({0, 2, -4});
    // The indices run through all six built-in meshes, and odd ones get an alpha of 0.5, so both
    // opaque and see-through drawing are covered.
    for (int i = 0; i < 20; ++i)
        AddMesh("Box", static_cast<PrimitiveMesh>(i % 6), {i % 5 - 2.0f, 0, 4 + i / 5}, {0.5f, 0.5f, 0.5f, i % 2 ? 0.5f : 1.0f});
    {
        World::BuildScope build(world);
        auto& sparks = world.CreateGameObject("Sparks").AddComponent<ParticleSystem>();
        // At 50 particles a second living half a second each, about 25 are alive once births and
        // deaths balance, so particles keep being replaced during the measured frames.
        sparks.SetRateOverTime(50.0f);
        sparks.SetStartLifetime(0.5f);
    }
    // These frames let buffers and caches grow to their working size before the counter is read;
    // without them, first-time allocations would fail the test.
    for (int step = 0; step < 60; ++step) {
        world.Step();
        renderer->RenderFrame(world, {0, 0, kWidth, kHeight});
    }
    const long before = AllocationsOnThisThread();
    for (int step = 0; step < 30; ++step) {
        world.Step();
        renderer->RenderFrame(world, {0, 0, kWidth, kHeight});
    }
    // The counter spans the whole loop, so world.Step() must not allocate either, not just the
    // drawing.
    EXPECT_EQ(AllocationsOnThisThread(), before);
}

}  // namespace
