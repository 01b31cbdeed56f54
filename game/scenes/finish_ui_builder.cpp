#include "game/scenes/finish_ui_builder.h"

#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grayscale_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/scenes/coin_burst_builder.h"
#include "game/scenes/main_game_tuning.h"
#include "game/ui/common_money_anim_ui.h"
#include "game/ui/finish_ui.h"

#include <glm/glm.hpp>

#include <string>

using engine::GameObject;
using engine::World;
using namespace ui_builders;

namespace {

constexpr glm::vec4 kLosePanel = palette::Rgb(0xF3DDD5, 0.92f);
// Canvas units from the screen's centre: the panel, the coin counter and the button stacked in
// the lower part, and the coins bursting between the panel's place and the counter, never over
// its number.
constexpr glm::vec2 kPanelAt{0, -420};
constexpr glm::vec2 kCoinsAt{0, -705};
constexpr glm::vec2 kBurstAt{0, -380};
constexpr glm::vec2 kContinueAt{0, -855};
constexpr glm::vec2 kTitleAt{0, 115};  // in the panel

struct ResultPanel {
    GameObject* panel;
    engine::Text* dishName;
};

// Stored inactive: Init shows only the panel of the result, fading it in through its group.
// In the lower part of the screen, under the judge and the dish.
ResultPanel AddResultPanel(World& world, GameObject& root, std::string name, const glm::vec4& color,
                           const glm::vec4& titleColor, std::string title, std::string caption) {
    GameObject& panel = Inactive(Element(world, std::move(name), &root, kPanelAt, {900, 400}));
    panel.AddComponent<engine::CanvasGroup>();
    AddImage(panel, color, 60.0f);
    AddLabel(Element(world, "Title", &panel, kTitleAt, {820, 110}), std::move(title), 76, titleColor);
    AddSmallLabel(Element(world, "Caption", &panel, {0, 20}, {820, 70}), std::move(caption), 46, kInk);
    engine::Text& dishName = AddLabel(Element(world, "DishName", &panel, {0, -80}, {820, 110}), "", 64, kInk);
    return {&panel, &dishName};
}

}  // namespace

GameObject& BuildFinishUI(World& world) {
    GameObject& root = Stretched(world, "FinishUI", nullptr);
    auto& finish = AddWindow<FinishUI>(root);
    finish.m_panelDropTime = kMainGameTuning.finishPanelDropTime;
    finish.m_coinGroupFadeTime = kMainGameTuning.finishCoinGroupFadeTime;
    finish.m_windowCoinCountTime = kMainGameTuning.finishCoinCountTime;
    finish.m_hudCoinCountTime = kMainGameTuning.hudCoinCountTime;
    // Clear until a win fades it in.
    finish.m_shade = &AddImage(Stretched(world, "Shade", &root), {kShade.x, kShade.y, kShade.z, 0.0f});
    finish.m_shadeAlpha = kShade.w;
    finish.m_fadeTime = kMainGameTuning.finishFadeTime;

    // The window's counter draws under the panels, so a panel's drop that overshoots passes over it.
    GameObject& coinGroup = Element(world, "CoinGroup", &root, kCoinsAt, {420, 110});
    auto& group = coinGroup.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    AddImage(coinGroup, kWhite, 60.0f);  // opaque over the dim, as the HUD's
    AddLabel(Element(world, "CoinIcon", &coinGroup, {-120, 0}, {100, 100}), "🪙", 76, kWhite);
    finish.m_coinTxt = &AddLabel<engine::RichText>(Element(world, "CoinTxt", &coinGroup, {50, 0}, {220, 100}), "0",
                                                   68, kInk);
    finish.m_coinGroup = &group;

    const ResultPanel win = AddResultPanel(world, root, "WinBg", kPanel, palette::kWin, "Level Complete!", "You cooked");
    // Party poppers either side of the win's title, shown as the panel lands and gone with it.
    GameObject& effect = Inactive(Element(world, "VictoryEffect", win.panel, kTitleAt, {900, 120}));
    for (const float x : {-385.0f, 385.0f}) AddLabel(Element(world, "Popper", &effect, {x, 0}, {110, 110}), "🎉", 90, kWhite);
    finish.m_victoryEffect = &effect;
    const ResultPanel lose =
        AddResultPanel(world, root, "LoseBg", kLosePanel, kInk, "So Close!", "The judge got");
    // A loss shows a grey, desaturated panel: its picture and every label, the title in ink to
    // read on the grey.
    for (engine::Graphic* graphic : lose.panel->GetComponentsInChildren<engine::Graphic>(true))
        graphic->GetGameObject().AddComponent<engine::GrayscaleEffect>();
    finish.m_winBg = &win.panel->GetTransform();
    finish.m_resultDishName = win.dishName;
    finish.m_loseBg = &lose.panel->GetTransform();
    finish.m_loseDishName = lose.dishName;

    // The coins draw above the dim and the panels.
    finish.m_moneyAnim = &AddMoneyAnim(world, root, kBurstAt);

    GameObject& next = Inactive(Element(world, "Continue", &root, kContinueAt, kButtonSize));
    next.AddComponent<engine::CanvasGroup>();
    engine::Button& button = AddButton(world, next, "Continue");
    button.OnClick().AddListener([window = engine::Ref<FinishUI>(finish)] {
        if (window) window->OnClickNext();
    });
    finish.m_clickContinue = &button;
    return root;
}
