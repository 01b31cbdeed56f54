/*
 * Checks that GrayoutHelper can turn a panel gray and bring back its exact look. The helper
 * gathers the active images and labels below it when it wakes, gives images a disabled
 * GrayscaleEffect and keeps the labels' source colours. SetGray then switches those effects and
 * swaps the label colours. Whatever is hidden or missing at gathering time stays out of it, so the
 * fixture builds the whole panel first.
 */
#include "game/fx/grayout_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/grayscale_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_effects.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The colours expected on grayed labels: white for the text, half gray for its outline and shadow.
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGray{0.5f, 0.5f, 0.5f, 1};

// A panel: a button image with a sepia effect of its own, a title with an outline only, a
// price (rich text) with outline and shadow, and a hidden badge image.
class GrayoutHelperTest : public ::testing::Test {
protected:
    GrayoutHelperTest() {
        // Delays waking to the end of the constructor, so the helper gathers a finished panel with
        // its final colours.
        World::BuildScope build(world);
        GameObject& panel = world.CreateUIObject("Panel");
        panelImage = &panel.AddComponent<Image>();
        GameObject& button = world.CreateUIObject("Button", &panel.GetTransform());
        buttonImage = &button.AddComponent<Image>();
        // Sepia differs from the mode of an effect the helper adds, so a test can tell whether an
        // existing effect was kept or replaced.
        button.AddComponent<GrayscaleEffect>().SetEffectMode(GrayscaleEffect::Mode::Sepia);

        GameObject& title = world.CreateUIObject("Title", &panel.GetTransform());
        titleText = &title.AddComponent<Text>();
        titleText->SetColor(kTitle);
        titleOutline = &title.AddComponent<Outline>();
        titleOutline->SetEffectColor(kTitleOutline);

        GameObject& price = world.CreateUIObject("Price", &button.GetTransform());
        priceText = &price.AddComponent<RichText>();
        priceText->SetColor(kPrice);
        priceOutline = &price.AddComponent<Outline>();
        priceOutline->SetEffectColor(kPriceOutline);
        priceShadow = &price.AddComponent<Shadow>();
        priceShadow->SetEffectColor(kPriceShadow);

        badge = &world.CreateUIObject("Badge", &panel.GetTransform());
        badge->AddComponent<Image>();
        // Must happen before the scope closes, for only then is the badge inactive when the helper
        // gathers.
        badge->SetActive(false);

        helper = &panel.AddComponent<GrayoutHelper>();
    }

    // The state of a panel that is not gray: source colours in place and image effects present but
    // disabled. The colours are compared exactly because they are saved and put back, not
    // computed.
    void ExpectSourceColours() const {
        EXPECT_EQ(titleText->Color(), kTitle);
        EXPECT_EQ(titleOutline->EffectColor(), kTitleOutline);
        EXPECT_EQ(priceText->Color(), kPrice);
        EXPECT_EQ(priceOutline->EffectColor(), kPriceOutline);
        EXPECT_EQ(priceShadow->EffectColor(), kPriceShadow);
        EXPECT_FALSE(panelImage->GetComponent<GrayscaleEffect>()->Enabled());
        EXPECT_FALSE(buttonImage->GetComponent<GrayscaleEffect>()->Enabled());
    }

    // The colours all differ, several in alpha too, so a mix-up between labels or a lost alpha
    // cannot go unnoticed.
    static constexpr glm::vec4 kTitle{0.9f, 0.3f, 0.1f, 1};
    static constexpr glm::vec4 kTitleOutline{0.2f, 0.1f, 0.0f, 0.8f};
    static constexpr glm::vec4 kPrice{1.0f, 0.85f, 0.2f, 0.9f};
    static constexpr glm::vec4 kPriceOutline{0.3f, 0.2f, 0.0f, 1};
    static constexpr glm::vec4 kPriceShadow{0, 0, 0, 0.5f};

    World world;
    Image* panelImage = nullptr;
    Image* buttonImage = nullptr;
    Text* titleText = nullptr;
    Outline* titleOutline = nullptr;
    RichText* priceText = nullptr;
    Outline* priceOutline = nullptr;
    Shadow* priceShadow = nullptr;
    GameObject* badge = nullptr;
    GrayoutHelper* helper = nullptr;
};

TEST_F(GrayoutHelperTest, GatheringGivesEveryActiveImageADisabledEffectAndKeepsAnExistingMode) {
    EXPECT_EQ(panelImage->GetComponent<GrayscaleEffect>()->EffectMode(), GrayscaleEffect::Mode::Grayscale);
    EXPECT_EQ(buttonImage->GetComponent<GrayscaleEffect>()->EffectMode(), GrayscaleEffect::Mode::Sepia);
    EXPECT_EQ(badge->GetComponent<GrayscaleEffect>(), nullptr) << "an inactive image is not gathered";
    EXPECT_FALSE(helper->IsGray());
    ExpectSourceColours();
}

TEST_F(GrayoutHelperTest, GrayingPaintsLabelsWhiteWithGrayEffectsAndUngrayingRestoresThemExactly) {
    // Ungraying a panel that was never grayed must leave it as it is.
    helper->SetGray(false);
    ExpectSourceColours();

    helper->SetGray(true);
    EXPECT_TRUE(helper->IsGray());
    EXPECT_TRUE(panelImage->GetComponent<GrayscaleEffect>()->Enabled());
    EXPECT_TRUE(buttonImage->GetComponent<GrayscaleEffect>()->Enabled());
    EXPECT_EQ(titleText->Color(), kWhite);
    EXPECT_EQ(titleOutline->EffectColor(), kGray);
    // The title has only an outline, and graying does not add a shadow to it.
    EXPECT_EQ(titleText->GetComponent<Shadow>(), nullptr);
    // The whole colour is replaced, alpha included: the price goes from 0.9 to 1 and must get its
    // 0.9 back.
    EXPECT_EQ(priceText->Color(), kWhite);
    EXPECT_EQ(priceOutline->EffectColor(), kGray);
    EXPECT_EQ(priceShadow->EffectColor(), kGray);

    // Graying twice must not store the gray look as the source colours; otherwise the next call
    // would restore white labels.
    helper->SetGray(true);
    helper->SetGray(false);
    EXPECT_FALSE(helper->IsGray());
    ExpectSourceColours();
}

TEST_F(GrayoutHelperTest, ALabelAddedAfterGatheringIsLeftAlone) {
    // The helper woke when the fixture was built, so this label comes too late to be gathered
    // although it sits below the panel.
    World::BuildScope build(world);
    Text& late = world.CreateUIObject("Late", &helper->GetTransform()).AddComponent<Text>();
    late.SetColor(kTitle);
    helper->SetGray(true);
    EXPECT_EQ(late.Color(), kTitle);
}

}  // namespace
