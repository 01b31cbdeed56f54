/*
 * Checks what UI components report: image size and drawn area, rich text spans, display colours,
 * group alpha, and the lookup of outline and shadow. Every test starts from a fresh world with one
 * UI object, adds components to it, changes their settings and reads the results straight back, so
 * no frame is drawn. The rectangle set through Rect and the settings on the component together
 * decide the expected numbers.
 */
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grayscale_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_effects.h"
#include "tests/engine/ui/ui_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// Compares with a tolerance because blended and byte-based channels, such as 128/255, need not
// match to the last bit.
void ExpectColor(const glm::vec4& actual, const glm::vec4& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "channel " << i;
}

class WidgetsTest : public ::testing::Test {
protected:
    // The world must stay declared before the object reference, since members are initialised in
    // declaration order and this call uses the world.
    WidgetsTest() : object(world.CreateUIObject("element")) { Rect(object).SetRootSize({1000.0f, 1000.0f}); }

    World world;
    GameObject& object;
    Sprite wide{"wide", 200, 100, "Atlas", "🍅", nullptr, {}};
};

TEST_F(WidgetsTest, NativeSizeTakesTheSpritesPixelsAndClosesTheAnchors) {
    Image& image = object.AddComponent<Image>();
    // Separate anchors make the missing-sprite check stricter: the size must survive a call that
    // would otherwise close them.
    Rect(object).SetAnchorMin({0.2f, 0.3f});
    Rect(object).SetAnchorMax({0.8f, 0.9f});
    const glm::vec2 before = Rect(object).Size();
    image.SetNativeSize();  // without a sprite
    EXPECT_EQ(Rect(object).Size(), before);

    image.SetSprite(&wide);
    image.SetNativeSize();
    // The maximum anchor moves onto the minimum one, so the size no longer depends on the parent
    // and is exactly the sprite's 200 by 100.
    EXPECT_EQ(Rect(object).AnchorMax(), glm::vec2(0.2f, 0.3f));
    EXPECT_EQ(Rect(object).Size(), glm::vec2(200.0f, 100.0f));
}

TEST_F(WidgetsTest, FillAmountIsClampedAndCutsTheDrawnArea) {
    Image& image = object.AddComponent<Image>();
    Rect(object).SetSizeDelta({300.0f, 50.0f});
    // The last pair matters because NaN fails every ordered comparison: a plain clamp would let it
    // through, while here it must read back as 0.
    for (const auto& [set, read] : {std::pair{0.4f, 0.4f}, {-1.0f, 0.0f}, {2.0f, 1.0f},
                                    {std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.FillAmount(), read);
    }
    image.SetFillAmount(0.4f);
    // The fill amount has no effect on the area until the image type is Filled.
    EXPECT_EQ(image.DrawnArea().size, glm::vec2(300.0f, 50.0f));
    image.SetImageType(Image::Type::Filled);
    EXPECT_EQ(image.DrawnArea().min, glm::vec2(-150.0f, -25.0f));
    // 300 * 0.4 = 120, while the minimum corner stays put, so the cut is taken from the right.
    EXPECT_NEAR(image.DrawnArea().size.x, 120.0f, 1e-3f);
    image.SetFillMethod(Image::FillMethod::Vertical);
    EXPECT_EQ(image.DrawnArea().size, glm::vec2(300.0f, 20.0f));
}

TEST_F(WidgetsTest, PreservedAspectFitsTheSpriteAroundThePivot) {
    Image& image = object.AddComponent<Image>();
    image.SetSprite(&wide);
    Rect(object).SetSizeDelta({100.0f, 100.0f});
    image.SetPreserveAspect(true);
    // The scale is the smaller of 100/200 and 100/100, so 200 by 100 becomes 100 by 50.
    EXPECT_EQ(image.DrawnArea().size, glm::vec2(100.0f, 50.0f));
    EXPECT_EQ(image.DrawnArea().min, glm::vec2(-50.0f, -25.0f));
    Rect(object).SetPivot({0.0f, 1.0f});
    // With the pivot at the top left, the fitted picture hangs directly below it, from -50 to 0,
    // instead of being centred in the square.
    EXPECT_EQ(image.DrawnArea().min, glm::vec2(0.0f, -50.0f));
}

TEST_F(WidgetsTest, RichTextSplitsIntoStyledRunsAndShowsUnknownMarkupAsText) {
    RichText& label = object.AddComponent<RichText>();
    label.SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    label.SetFontSize(30);
    // The unknown u tag and the closing color tag with nothing open must both survive as literal
    // text, in one span with the space before them.
    label.SetText("x<color=#FF000080>2 <b>big</b></color><size=50><i>!</i></size> <u>a</color>");
    const auto spans = label.Spans();
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "x");
    ExpectColor(spans[0].color, {0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_EQ(spans[1].text, "2 ");
    ExpectColor(spans[1].color, {1.0f, 0.0f, 0.0f, 128.0f / 255.0f});
    EXPECT_EQ(spans[2].text, "big");
    EXPECT_TRUE(spans[2].bold);
    EXPECT_EQ(spans[3].text, "!");
    EXPECT_TRUE(spans[3].italic);
    EXPECT_EQ(spans[3].fontSize, 50);
    EXPECT_EQ(spans[4].text, " <u>a</color>");
    EXPECT_EQ(spans[4].fontSize, 30);
    EXPECT_EQ(label.PlainText(), "x2 big! <u>a</color>");

    const auto named = ParseRichText("<color=yellow>÷2</color><color=#12>", glm::vec4(1.0f), 14);
    ASSERT_EQ(named.size(), 2u);
    ExpectColor(named[0].color, {1.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_EQ(named[1].text, "<color=#12>");
}

TEST_F(WidgetsTest, GrayscaleRecoloursWhileOnAndBlendsByStrength) {
    Image& image = object.AddComponent<Image>();
    image.SetColor({1.0f, 0.0f, 0.0f, 0.8f});
    GrayscaleEffect& effect = object.AddComponent<GrayscaleEffect>();
    EXPECT_EQ(effect.EffectMode(), GrayscaleEffect::Mode::Grayscale);
    ExpectColor(DisplayColor(image), {0.299f, 0.299f, 0.299f, 0.8f});

    effect.SetStrength(0.5f);
    // Half strength is the midpoint of original and gray: red (1 + 0.299) / 2 = 0.6495, the others
    // 0.299 / 2 = 0.1495. Alpha is untouched.
    ExpectColor(DisplayColor(image), {0.6495f, 0.1495f, 0.1495f, 0.8f});
    effect.SetStrength(4.0f);
    EXPECT_FLOAT_EQ(effect.Strength(), 1.0f);
    effect.SetEffectMode(GrayscaleEffect::Mode::Negative);
    ExpectColor(DisplayColor(image), {0.0f, 1.0f, 1.0f, 0.8f});

    effect.SetEnabled(false);
    ExpectColor(DisplayColor(image), {1.0f, 0.0f, 0.0f, 0.8f});
}

TEST_F(WidgetsTest, DisplayAlphaMultipliesTheCanvasGroupsAround) {
    GameObject& child = world.CreateUIObject("child", &object.GetTransform());
    Image& image = child.AddComponent<Image>();
    image.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    object.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& inner = child.AddComponent<CanvasGroup>();
    inner.SetAlpha(0.4f);
    // 0.5 of the image * 0.5 of the outer group * 0.4 of the inner one = 0.1; disabling the inner
    // group then leaves 0.25.
    EXPECT_NEAR(DisplayColor(image).w, 0.1f, 1e-6f);
    inner.SetEnabled(false);
    EXPECT_NEAR(DisplayColor(image).w, 0.25f, 1e-6f);
    // The group state leaves out the image's own alpha, so only the outer 0.5 remains.
    EXPECT_NEAR(GroupStateOf(child).alpha, 0.5f, 1e-6f);
}

TEST_F(WidgetsTest, OutlineAndShadowAreSeparateEffects) {
    object.AddComponent<Text>();
    Outline& outline = object.AddComponent<Outline>();
    EXPECT_EQ(object.GetComponent<Shadow>(), nullptr);
    EXPECT_EQ(outline.EffectColor(), glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(outline.EffectDistance(), glm::vec2(1.0f, -1.0f));
    Shadow& shadow = object.AddComponent<Shadow>();
    shadow.SetEffectColor({0.5f, 0.5f, 0.5f, 1.0f});
    EXPECT_EQ(object.GetComponent<Shadow>(), &shadow);
    EXPECT_EQ(object.GetComponent<Outline>(), &outline);
    // A lookup by the shared base type finds the effect that was added first.
    EXPECT_EQ(object.GetComponent<GraphicEffect>(), &outline);
}

}  // namespace
