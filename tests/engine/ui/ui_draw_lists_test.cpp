/*
 * Builds UI draw lists from small worlds and checks the commands and vertices that come out. The
 * fixtures supply a screen, a canvas and helpers that add elements; a test adds what it needs,
 * calls Build and reads the screen list, or the list of a camera for UI placed in the world. A
 * plain quad is four vertices and six indices, which the tests rely on to step from one quad to
 * the next. Text tests add the baked glyphs and collect logged warnings.
 */
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grayscale_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_effects.h"
#include "engine/ui/ui_draw_lists.h"
#include "tests/engine/ui/ui_rect.h"
#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The pixel box of a command's vertices.
struct Box {
    // Starts inside out, so the first point replaces both corners; a command without indices
    // leaves min above max.
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
};

// Goes through the indices because all commands of a list share one vertex array; only the
// vertices this command uses may count. Depth is dropped.
Box BoxOf(const DrawList& list, const DrawCommand& command) {
    Box box;
    for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
        const glm::vec2 p(list.vertices[list.indices[i]].position);
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

void ExpectBox(const Box& box, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(box.min.x, min.x, 0.01f);
    EXPECT_NEAR(box.min.y, min.y, 0.01f);
    EXPECT_NEAR(box.max.x, max.x, 0.01f);
    EXPECT_NEAR(box.max.y, max.y, 0.01f);
}

// A 1280 x 1920 screen: one canvas unit is one pixel, the canvas centre at (640, 960).
class UiDrawListsTest : public ::testing::Test {
protected:
    // The config is passed in because the world takes it when it is constructed; a derived fixture
    // can thereby hand over a baked folder.
    explicit UiDrawListsTest(WorldConfig config = {}) : world(std::move(config)) {
        world.GetInput().SetScreen(1280, 1920, 400.0f);
        canvas = &Canvas::Create(world, "Canvas");
    }

    // The centre is an offset from the parent's centre with y upwards: {0, 300} on the canvas
    // lands at pixel (640, 1260). The world keeps the object; the caller only gets a reference.
    GameObject& Element(const char* name, GameObject& parent, glm::vec2 center, glm::vec2 size) {
        GameObject& object = world.CreateUIObject(name, &parent.GetTransform());
        Rect(object).SetSizeDelta(size);
        Rect(object).SetAnchoredPosition(center);
        return object;
    }
    Image& AddImage(const char* name, GameObject& parent, glm::vec2 center, glm::vec2 size) {
        return Element(name, parent, center, size).AddComponent<Image>();
    }
    // Refills the same lists each time, so a reference from an earlier call shows the newest
    // result, not the old one.
    const DrawList& Build() {
        BuildUiDrawLists(world, {1280, 1920}, lists);
        return lists.screen;
    }

    World world;
    Canvas* canvas = nullptr;
    UiDrawLists lists;
};

TEST_F(UiDrawListsTest, ImagesFillTheirRectangleOrTheFilledPartOfIt) {
    auto page = std::make_shared<Texture2D>(64, 32);
    // The sprite covers x 32 to 48 and y 0 to 16 of a 64 x 32 page, so its uv ends at 48 / 64 =
    // 0.75 and 16 / 32 = 0.5.
    Sprite square{"square", 16, 16, "Atlas", "", page, {32, 0, 16, 16}};
    struct Case {
        const char* what;
        Image::Type type;
        Image::FillMethod method;
        float fill;
        const Sprite* sprite;
        bool preserveAspect;
        glm::vec2 min, max;
        glm::vec2 uvMax;
    };
    // A 200 x 100 image at the centre spans (540, 910) to (740, 1010).
    const Case cases[] = {
        {"simple", Image::Type::Simple, Image::FillMethod::Horizontal, 1.0f, nullptr, false, {540, 910}, {740, 1010}, {1, 1}},
        {"half across", Image::Type::Filled, Image::FillMethod::Horizontal, 0.5f, nullptr, false, {540, 910}, {640, 1010}, {1, 1}},
        {"a quarter up", Image::Type::Filled, Image::FillMethod::Vertical, 0.25f, nullptr, false, {540, 910}, {740, 935}, {1, 1}},
        {"a sprite half across", Image::Type::Filled, Image::FillMethod::Horizontal, 0.5f, &square, false, {540, 910},
         {640, 1010}, {40.0f / 64.0f, 0.5f}},
        {"aspect kept", Image::Type::Simple, Image::FillMethod::Horizontal, 1.0f, &square, true, {590, 910}, {690, 1010},
         {0.75f, 0.5f}},
    };
    // Half across keeps 100 of the 200 pixels, so x ends at 640; a quarter up keeps 25 of 100, so
    // y ends at 935. The fill cuts the uv as well: 8 of the sprite's 16 texels end at (32 + 8) /
    // 64. With its aspect kept, the square sprite shrinks to 100 x 100 and is centred, from 590 to
    // 690.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image& image = AddImage(c.what, canvas->GetGameObject(), {0, 0}, {200, 100});
        image.SetImageType(c.type);
        image.SetFillMethod(c.method);
        image.SetFillAmount(c.fill);
        image.SetSprite(c.sprite);
        image.SetPreserveAspect(c.preserveAspect);
        const DrawList& list = Build();
        ASSERT_EQ(list.commands.size(), 1u);
        const DrawCommand& command = list.commands[0];
        EXPECT_EQ(command.indexCount, 6u);
        EXPECT_EQ(command.texture.get(), c.sprite ? page.get() : nullptr);
        EXPECT_FALSE(command.clip);
        ExpectBox(BoxOf(list, command), c.min, c.max);
        glm::vec2 uvMax(0.0f);
        for (const DrawVertex& vertex : list.vertices) uvMax = glm::max(uvMax, vertex.uv);
        if (c.sprite) {
            EXPECT_NEAR(uvMax.x, c.uvMax.x, 1e-4f);
        }
        if (c.sprite) {
            EXPECT_NEAR(uvMax.y, c.uvMax.y, 1e-4f);
        }
        // Hidden rather than removed, so the next case again finds a single command.
        image.GetGameObject().SetActive(false);
    }
}

TEST_F(UiDrawListsTest, ColoursFoldInGroupsAndGrayscaleDesaturatesPictures) {
    auto page = std::make_shared<Texture2D>(8, 8);
    Sprite picture{"picture", 8, 8, "Atlas", "", page, {0, 0, 8, 8}};
    GameObject& group = Element("Group", canvas->GetGameObject(), {0, 0}, {400, 400});
    group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& tinted = AddImage("Tinted", group, {0, 0}, {10, 10});
    tinted.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Image& gray = AddImage("Gray", group, {50, 0}, {10, 10});
    gray.SetSprite(&picture);
    gray.GetGameObject().AddComponent<GrayscaleEffect>();
    // Nothing at all is drawn of an invisible image.
    AddImage("Clear", group, {100, 0}, {10, 10}).SetColor({1, 1, 1, 0});

    const DrawList& list = Build();
    ASSERT_EQ(list.commands.size(), 2u);
    // The group's 0.5 scales the alpha alone: 255 * 0.5 rounds to 128 while red stays 255.
    EXPECT_EQ(list.vertices[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_FALSE(list.commands[0].grayscale);
    // Desaturation travels as a flag on the command, so the picture's vertices keep their ordinary
    // colour and the group's alpha.
    EXPECT_TRUE(list.commands[1].grayscale);
    EXPECT_EQ(list.vertices[4].color.a, 128);
}

TEST_F(UiDrawListsTest, AMaskedChildGetsTheMasksClipAndItsSiblingsDoNot) {
    GameObject& window = Element("Window", canvas->GetGameObject(), {0, 0}, {100, 100});
    window.AddComponent<Image>();
    window.AddComponent<Mask>();
    AddImage("Inside", window, {0, 0}, {300, 50});
    // Has a mask but no image, so it narrows the clip without adding a command of its own.
    GameObject& nested = Element("Nested", window, {40, 40}, {100, 100});
    nested.AddComponent<Mask>();
    AddImage("Corner", nested, {0, 0}, {20, 20});
    AddImage("After", canvas->GetGameObject(), {0, 300}, {10, 10});
    // Wholly outside its mask, or moved off the screen as hidden windows are: not drawn.
    AddImage("Outside", window, {200, 0}, {50, 50});
    AddImage("Away", canvas->GetGameObject(), {5000, 0}, {100, 100});

    const DrawList& list = Build();
    ASSERT_EQ(list.commands.size(), 4u);
    // Four quads and no more: the two images that cannot be seen leave no vertices behind either.
    EXPECT_EQ(list.vertices.size(), 4u * 4u);
    EXPECT_FALSE(list.commands[0].clip);  // the mask's own picture
    ASSERT_TRUE(list.commands[1].clip);
    EXPECT_EQ(list.commands[1].clip->x, 590);
    EXPECT_EQ(list.commands[1].clip->y, 910);
    EXPECT_EQ(list.commands[1].clip->width, 100);
    EXPECT_EQ(list.commands[1].clip->height, 100);
    // Masks inside masks clip to where both are.
    ASSERT_TRUE(list.commands[2].clip);
    // The window spans x 590 to 690 and the nested mask 630 to 730; they share 630 to 690, a width
    // of 60.
    EXPECT_EQ(list.commands[2].clip->x, 630);
    EXPECT_EQ(list.commands[2].clip->width, 60);
    EXPECT_FALSE(list.commands[3].clip);
}

TEST_F(UiDrawListsTest, CanvasesDrawInSortingOrderTheLaterCreatedOnTop) {
    // Takes the fixture's own canvas out, leaving just the four made below.
    canvas->GetGameObject().SetActive(false);
    struct Made {
        const char* name;
        int order;
        // Marks the canvas: it is written as red / 255 and read back from the vertex colour as the
        // same whole number.
        uint8_t red;
    };
    const Made made[] = {{"Front", 5, 1}, {"Back", -2, 2}, {"Middle", 0, 3}, {"FrontLater", 5, 4}};
    for (const Made& m : made) {
        Canvas& other = Canvas::Create(world, m.name, m.order);
        AddImage("Panel", other.GetGameObject(), {0, 0}, {10, 10}).SetColor({m.red / 255.0f, 0, 0, 1});
    }
    const DrawList& list = Build();
    std::vector<int> reds;
    // Reads the order from the vertices, one per quad, because panels of different canvases may
    // share a command.
    for (size_t v = 0; v < list.vertices.size(); v += 4) reds.push_back(list.vertices[v].color.r);
    // Orders -2 and 0 come first; the two canvases of order 5 follow in the order they were
    // created.
    EXPECT_EQ(reds, (std::vector<int>{2, 3, 1, 4}));
}

TEST_F(UiDrawListsTest, RoundedPanelsAreNineSlicesOfTheCornerPicture) {
    Image& panel = AddImage("Panel", canvas->GetGameObject(), {0, 0}, {200, 100});
    panel.SetCornerRadius(30.0f);
    const DrawList& list = Build();
    ASSERT_EQ(list.commands.size(), 1u);
    ASSERT_NE(list.commands[0].texture, nullptr);
    EXPECT_EQ(list.commands[0].indexCount, 9u * 6u);
    ExpectBox(BoxOf(list, list.commands[0]), {540, 910}, {740, 1010});
    // The corner slices map to the corner picture's quarters.
    EXPECT_EQ(list.vertices[0].uv, glm::vec2(0.0f, 0.0f));
    // Vertex 2 is the corner opposite vertex 0 of the lower left slice: 30 in from (540, 910) on
    // both axes, and at the middle of the corner picture.
    EXPECT_EQ(list.vertices[2].uv, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(glm::vec2(list.vertices[2].position), glm::vec2(570.0f, 940.0f));
    // A radius beyond half the short side is cut to it: no slice turns inside out.
    panel.SetCornerRadius(500.0f);
    const DrawList& capped = Build();
    // The short side is 100, so the radius is held to 50. Uncut, the lower left slice would reach
    // up to 910 + 500, far beyond the panel's top at 1010.
    for (const DrawVertex& vertex : capped.vertices) EXPECT_LE(vertex.position.y, 1010.0f);
}

TEST_F(UiDrawListsTest, WorldUiGoesToTheCamerasWhoseMaskHoldsItsLayer) {
    GameObject& eye = world.CreateGameObject("Eye");
    Camera& sees = eye.AddComponent<Camera>();
    GameObject& blindEye = world.CreateGameObject("BlindEye");
    Camera& blind = blindEye.AddComponent<Camera>();
    // Clears bit 5 alone, the layer the bubble is put on below; the camera still sees the other
    // layers.
    blind.SetCullingMask(~(1u << 5));
    eye.GetTransform().SetPosition({0, 0, -10});

    GameObject& judge = world.CreateGameObject("Judge");
    // Its parent is a plain object and not a canvas, which is what makes it world UI.
    GameObject& bubble = world.CreateUIObject("Bubble", &judge.GetTransform());
    bubble.SetLayer(5);
    Rect(bubble).SetSizeDelta({100, 50});
    bubble.GetTransform().SetLocalScale(glm::vec3(0.01f));
    bubble.AddComponent<Image>();

    // The returned screen list is not needed here; the same call fills the lists of the cameras.
    Build();
    EXPECT_TRUE(lists.screen.commands.empty());
    ASSERT_NE(lists.WorldListOf(sees), nullptr);
    // A camera that has no UI to draw has no list at all, rather than an empty one.
    EXPECT_EQ(lists.WorldListOf(blind), nullptr);
    const DrawList& list = *lists.WorldListOf(sees);
    EXPECT_TRUE(list.depthTest);
    // The list carries the matrix of the camera it was built for, so it cannot be drawn with
    // another camera's view.
    EXPECT_EQ(list.viewProjection, sees.ProjectionMatrix() * sees.ViewMatrix());
    // In world units: a 100 x 50 rectangle at a hundredth scale.
    ExpectBox(BoxOf(list, list.commands[0]), {-0.5f, -0.25f}, {0.5f, 0.25f});
}

// --- text, from the glyphs the build bakes ---

WorldConfig Baked() {
    WorldConfig config;
    config.bakedDir = COOKING_TEST_BAKED;
    return config;
}

class UiTextTest : public UiDrawListsTest {
protected:
    // The sink is added after the base has built the world, so only what is logged from here on is
    // collected.
    UiTextTest() : UiDrawListsTest(Baked()) {
        sink = Log::AddSink([this](const LogEntry& entry) {
            if (entry.level != LogLevel::Info) warnings.push_back(entry.message);
        });
    }
    // The sink writes into warnings through this fixture, so it has to go before that member does.
    ~UiTextTest() override { Log::RemoveSink(sink); }

    // Adds a Text, or the text component named as the template argument, as in AddText<RichText>.
    // The default alignment is the rectangle's upper left.
    template <class Label = Text>
    Label& AddText(const std::string& text, glm::vec2 center, glm::vec2 size, int fontSize = 40,
                   TextAnchor alignment = TextAnchor::UpperLeft) {
        auto& label = Element("Label", canvas->GetGameObject(), center, size).AddComponent<Label>();
        label.SetText(text);
        label.SetFontSize(fontSize);
        label.SetAlignment(alignment);
        return label;
    }

    std::vector<std::string> warnings;
    int sink = 0;
};

TEST_F(UiTextTest, TextStaysInsideItsRectangleForEveryAlignmentAndWraps) {
    const std::string shortText = "Ranking";
    const std::string longText = "Slide to steer the chef through the right doors";
    // The label spans (440, 760) to (840, 1160).
    const glm::vec2 rectMin(440, 760), rectMax(840, 1160);
    const float tolerance = 2.0f;  // the edge's smoothing beyond the outline
    for (const std::string* text : {&shortText, &longText})
        for (int anchor = 0; anchor < 9; ++anchor) {
            SCOPED_TRACE(*text + " at anchor " + std::to_string(anchor));
            Text& label = AddText(*text, {0, 0}, {400, 400}, 40, static_cast<TextAnchor>(anchor));
            const DrawList& list = Build();
            ASSERT_FALSE(list.commands.empty());
            EXPECT_EQ(list.commands[0].shader, DrawShader::Distance);
            // The union over all commands, since one label may be split into several.
            Box ink;
            std::vector<float> bottoms;
            for (const DrawCommand& command : list.commands) {
                const Box box = BoxOf(list, command);
                ink.min = glm::min(ink.min, box.min);
                ink.max = glm::max(ink.max, box.max);
            }
            EXPECT_GE(ink.min.x, rectMin.x - tolerance);
            EXPECT_GE(ink.min.y, rectMin.y - tolerance);
            EXPECT_LE(ink.max.x, rectMax.x + tolerance);
            EXPECT_LE(ink.max.y, rectMax.y + tolerance);
            // Aligned to its side: within a third of an em of the edges it is aligned to.
            const int column = anchor % 3, row = anchor / 3;
            // Anchors count row by row from the top left: 5 is column 2, row 1, the middle of the
            // right side. Row 0 is the top, which is the high y here.
            if (column == 0) {
                EXPECT_LT(ink.min.x - rectMin.x, 14.0f);
            }
            if (column == 2) {
                EXPECT_LT(rectMax.x - ink.max.x, 14.0f);
            }
            if (column == 1) {
                EXPECT_NEAR((ink.min.x + ink.max.x) * 0.5f, 640.0f, 14.0f);
            }
            if (row == 0) {
                EXPECT_LT(rectMax.y - ink.max.y, 14.0f);
            }
            if (row == 2) {
                EXPECT_LT(ink.min.y - rectMin.y, 14.0f);
            }
            if (row == 1) {
                EXPECT_NEAR((ink.min.y + ink.max.y) * 0.5f, 960.0f, 14.0f);
            }
            // The long text takes several lines; the short one fits on one.
            const float height = ink.max.y - ink.min.y;
            // At 40 units an em, one line stays under 60 pixels, and only several lines exceed
            // 100.
            if (text == &longText) {
                EXPECT_GT(height, 100.0f);
            }
            else EXPECT_LT(height, 60.0f);
            label.GetGameObject().SetActive(false);
        }
}

TEST_F(UiTextTest, ACharacterNoAtlasHoldsIsABoxLoggedOnce) {
    const std::string unassigned = "\xCD\xB8";  // U+0378
    AddText("a" + unassigned + "b", {0, 0}, {400, 100});
    AddText(unassigned, {0, 200}, {400, 100});
    // An extra build whose list is not looked at: the character is met in two labels and two
    // builds, and must still be logged once.
    Build();
    const DrawList& list = Build();
    // One solid command per box: four bars between the glyphs of the first label, then the second.
    std::vector<const DrawCommand*> solid;
    // Glyphs are drawn from an atlas texture, so a command without a texture is a box.
    for (const DrawCommand& command : list.commands)
        if (!command.texture) solid.push_back(&command);
    ASSERT_EQ(solid.size(), 2u);
    EXPECT_EQ(solid[0]->indexCount, 4u * 6u);
    const Box box = BoxOf(list, *solid[0]);
    EXPECT_GT(box.max.x - box.min.x, 15.0f);
    EXPECT_GT(box.max.y - box.min.y, 20.0f);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("U+0378"), std::string::npos) << warnings[0];
}

TEST_F(UiTextTest, OutlinesShadowsColourTagsAndEmojiInText) {
    Text& outlined = AddText("Go", {0, 0}, {400, 100});
    outlined.GetGameObject().AddComponent<Outline>().SetEffectDistance({3, -3});
    auto& shadowed = AddText<RichText>("<color=#FF0000>A</color>B 🪙", {0, 200}, {400, 100});
    shadowed.SetColor({0, 0, 1, 1});
    auto& shadow = shadowed.GetGameObject().AddComponent<Shadow>();
    shadow.SetEffectDistance({4, -4});
    shadow.SetEffectColor({0, 0, 0, 0.5f});

    const DrawList& list = Build();
    ASSERT_EQ(list.commands.size(), 3u);
    const DrawCommand& outline = list.commands[0];
    EXPECT_EQ(outline.shader, DrawShader::Distance);
    // 3 canvas units at 40 units per em, in texels of the 64-pixel em.
    EXPECT_NEAR(outline.outlineWidth, 3.0f * 64.0f / 40.0f, 0.01f);
    EXPECT_EQ(outline.outlineColor, (Color32{0, 0, 0, 128}));
    EXPECT_EQ(outline.distanceSpread, 8.0f);

    // One batch: the shadow's two glyphs first, in its colour and offset, then the red A and
    // the blue B.
    const DrawCommand& text = list.commands[1];
    // Four quads: A and B, each with its shadow. The space draws nothing and the coin has a
    // command of its own.
    ASSERT_EQ(text.indexCount, 4u * 6u);
    // Turns an index position into a vertex position, six indices to four vertices: index 12 is
    // the third quad, which starts at vertex 8.
    const DrawVertex* quads = &list.vertices[text.firstIndex / 6 * 4];
    EXPECT_EQ(quads[0].color, (Color32{0, 0, 0, 128}));
    EXPECT_EQ(quads[4].color, (Color32{0, 0, 0, 128}));
    EXPECT_EQ(quads[8].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(quads[12].color, (Color32{0, 0, 255, 255}));
    // Quad 0 is the shadow of A and quad 2 the A itself, so their distance is the shadow's offset.
    EXPECT_NEAR(quads[0].position.x - quads[8].position.x, 4.0f, 0.01f);
    EXPECT_NEAR(quads[0].position.y - quads[8].position.y, -4.0f, 0.01f);

    // The coin is a colour picture of the emoji atlas, in its own colours.
    const DrawCommand& coin = list.commands[2];
    EXPECT_EQ(coin.shader, DrawShader::Sprite);
    ASSERT_NE(coin.texture, nullptr);
    EXPECT_NE(coin.texture, text.texture);
    EXPECT_EQ(coin.indexCount, 6u);
    // White leaves the picture as it is: neither the label's blue nor the tag's red reaches it.
    EXPECT_EQ(list.vertices[coin.firstIndex / 6 * 4].color, (Color32{255, 255, 255, 255}));
}

TEST_F(UiTextTest, DigitsAreTabular) {
    // Every digit takes the same room, so numbers of as many digits are as wide.
    const auto span = [&](const char* number) {
        Text& label = AddText(number, {0, 0}, {600, 100}, 60, TextAnchor::MiddleLeft);
        const DrawList& list = Build();
        // Hidden only after the build: the list is already filled and can still be read, and the
        // next number starts with a clean screen.
        label.GetGameObject().SetActive(false);
        std::vector<float> centres;
        for (size_t v = 0; v < list.vertices.size(); v += 4)
            centres.push_back((list.vertices[v].position.x + list.vertices[v + 2].position.x) * 0.5f);
        // From the middle of the first digit to the middle of the last. The numbers compared below
        // begin and end with the same digit, so where its shape sits within its room cancels out,
        // and three digit widths remain.
        return centres.back() - centres.front();
    };
    EXPECT_NEAR(span("1111"), span("8888"), 0.01f);
    EXPECT_NEAR(span("1081"), span("4444"), 0.01f);
}

TEST_F(UiTextTest, ASteadyFrameAllocatesNothing) {
    GameObject& window = Element("Window", canvas->GetGameObject(), {0, 0}, {600, 600});
    window.AddComponent<Image>().SetCornerRadius(20.0f);
    window.AddComponent<Mask>();
    AddImage("Bar", window, {0, 100}, {400, 40}).SetImageType(Image::Type::Filled);
    auto& label = AddText<RichText>("Coins <color=#FFC43D>120</color> 🪙", {0, -100}, {500, 100});
    label.GetGameObject().AddComponent<Outline>();
    Text& counter = AddText("0", {0, 300}, {300, 100});
    // With a camera and a text outside any canvas, the measured build fills a world list as well
    // as the screen list.
    GameObject& eye = world.CreateGameObject("Eye");
    eye.AddComponent<Camera>();
    GameObject& tag = world.CreateUIObject("Tag");
    tag.AddComponent<Text>().SetText("Rival");

    // The first build may allocate: it brings the storage up to the size the later ones reuse.
    Build();
    counter.SetText("1");
    Build();  // a change of a number lays it out again in storage that is already there
    // Changes the text once more, so the counted build has new content to draw and not just an
    // unchanged frame.
    counter.SetText("0");
    const long before = AllocationsOnThisThread();
    Build();
    EXPECT_EQ(AllocationsOnThisThread() - before, 0);
    // Without these two checks, a build that drew nothing would also pass as one that allocates
    // nothing.
    EXPECT_FALSE(lists.screen.commands.empty());
    EXPECT_EQ(lists.world.size(), 1u);
}

}  // namespace
