#include "game/scenes/finish_ui_builder.h"

#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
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

struct ResultPanel {
    GameObject* panel;
    engine::Text* dishName;
};

// Stored inactive: Init shows only the panel of the result.
ResultPanel AddResultPanel(World& world, GameObject& root, std::string name, const glm::vec4& color,
                           const glm::vec4& titleColor, std::string title, std::string caption) {
    GameObject& panel = Inactive(Element(world, std::move(name), &root, {0, 150}, {900, 520}));
    AddImage(panel, color, 60.0f);
    AddLabel(Element(world, "Title", &panel, {0, 150}, {820, 110}), std::move(title), 76, titleColor);
    AddSmallLabel(Element(world, "Caption", &panel, {0, 10}, {820, 70}), std::move(caption), 46, kInk);
    engine::Text& dishName = AddLabel(Element(world, "DishName", &panel, {0, -100}, {820, 110}), "", 64, kInk);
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
    AddImage(Stretched(world, "Shade", &root), kShade);

    // High over the panel, clear of the judge's emoji in the world below it.
    GameObject& effect = Inactive(Element(world, "VictoryEffect", &root, {0, 880}, {1000, 200}));
    AddLabel(effect, "🎉 ✨ 🎉", 130, kWhite);
    finish.m_victoryEffect = &effect;

    const ResultPanel win = AddResultPanel(world, root, "WinBg", kPanel, palette::kWin, "Level Complete!", "You cooked");
    const ResultPanel lose =
        AddResultPanel(world, root, "LoseBg", kLosePanel, palette::kLose, "So Close!", "The judge got");
    // A loss shows a grey, desaturated panel.
    lose.panel->AddComponent<engine::GrayscaleEffect>();
    finish.m_winBg = &win.panel->GetTransform();
    finish.m_resultDishName = win.dishName;
    finish.m_loseBg = &lose.panel->GetTransform();
    finish.m_loseDishName = lose.dishName;

    constexpr glm::vec2 kCoinsAt{0, -420};
    GameObject& coinGroup = Element(world, "CoinGroup", &root, kCoinsAt, {420, 120});
    auto& group = coinGroup.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    AddImage(coinGroup, kPanel, 60.0f);
    AddLabel(Element(world, "CoinIcon", &coinGroup, {-120, 0}, {100, 100}), "🪙", 76, kWhite);
    finish.m_coinTxt = &AddLabel<engine::RichText>(Element(world, "CoinTxt", &coinGroup, {50, 0}, {220, 100}), "0",
                                                   68, kInk);
    finish.m_coinGroup = &group;

    // The coins burst from the counter and draw above the panels.
    finish.m_moneyAnim = &AddMoneyAnim(world, root, kCoinsAt);

    GameObject& next = Inactive(Element(world, "Continue", &root, {0, -700}, kButtonSize));
    engine::Button& button = AddButton(world, next, "Continue");
    button.OnClick().AddListener([window = engine::Ref<FinishUI>(finish)] {
        if (window) window->OnClickNext();
    });
    finish.m_clickContinue = &button;
    return root;
}
