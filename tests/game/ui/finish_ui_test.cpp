// The finish screen: the result panel, the reward stored as it opens, the window's count-up, the
// coin burst into the HUD and its count-up, and the "next" event.

#include "ui_test_world.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rich_text.h"
#include "game/core/game_event_types.h"
#include "game/scenes/main_game_tuning.h"
#include "game/ui/common_money_anim_ui.h"
#include "game/ui/common_money_anim_unit.h"
#include "game/ui/consts.h"
#include "game/ui/finish_ui.h"
#include "game/ui/main_hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using Kavo::Event::EventData;
using ui_test::Frames;

namespace {

const std::string kDish = "dish_deluxe_burger";
constexpr int kStoredCoins = 250;
// The finish window's times.
constexpr float kDrop = kMainGameTuning.finishPanelDropTime;
constexpr float kCounterFade = kMainGameTuning.finishCoinGroupFadeTime;
constexpr float kWindowCount = kMainGameTuning.finishCoinCountTime;
constexpr float kHudCount = kMainGameTuning.hudCoinCountTime;
constexpr float kFlight = CommonMoneyAnimUI::kFinishDelay;
constexpr float kFade = kMainGameTuning.finishFadeTime;

class FinishUITest : public ui_test::UIWorldTest {
protected:
    FinishUITest() : nextEvents(EGameEventTypes::ON_FINISH_UI_CLICK_NEXT_BTN) {}

    void SetUp() override {
        LoadFoodCatalogue();
        PlayerData().SetCoin(kStoredCoins);
        hud = ui->ShowUI<MainHUD>(Consts::UI::MainHUD);
        ASSERT_NE(hud, nullptr);
        hud->UpdateUI();
        finish = ui->ShowUI<FinishUI>(Consts::UI::FinishUI);
        ASSERT_NE(finish, nullptr);
    }

    std::string WindowCoins() const { return finish->m_coinTxt->GetText(); }
    std::string HudCoins() const { return hud->m_coinTxt->GetText(); }
    // The coins the window's burst has cloned (its first child is the coin it clones).
    int BurstCoins() const { return finish->m_moneyAnim->GetTransform().ChildCount() - 1; }
    void ClickContinue() { Click(finish->m_clickContinue->GetTransform()); }
    // Init, then steps until the panel has landed and the continue button shows, the first
    // frame of its fade-in drawn.
    void InitAndLand(bool isWin, int getCoin) {
        finish->Init(isWin, kDish, getCoin);
        Step(Frames(kDrop) + 1);
        ASSERT_TRUE(finish->m_clickContinue->GetGameObject().ActiveSelf());
    }

    MainHUD* hud = nullptr;
    FinishUI* finish = nullptr;
    ui_test::EventRecorder nextEvents;
};

TEST_F(FinishUITest, AWinDropsThePanelFadesTheCounterInAndCountsToTheReward) {
    finish->Init(true, kDish, 100);
    const std::string dishName = Kavo::Singleton<FoodManager>::Instance().GetDishName(kDish);
    EXPECT_FALSE(dishName.empty());
    EXPECT_EQ(finish->m_resultDishName->GetText(), dishName);
    EXPECT_EQ(finish->m_loseDishName->GetText(), dishName);
    EXPECT_EQ(WindowCoins(), "0");
    EXPECT_EQ(finish->m_coinGroup->Alpha(), 0.0f);
    const engine::Transform& panel = *finish->m_winBg;
    const float restY = -420.0f;  // in the lower part of the screen, under the judge and the dish
    EXPECT_EQ(panel.LocalPosition().y, 1500.0f);
    EXPECT_FALSE(finish->m_loseBg->GetGameObject().ActiveSelf());

    Step(Frames(kDrop) - 1);
    EXPECT_FALSE(finish->m_clickContinue->GetGameObject().ActiveSelf());
    EXPECT_FALSE(finish->m_victoryEffect->ActiveSelf());
    Step();  // landed
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, restY);
    EXPECT_TRUE(finish->m_clickContinue->GetGameObject().ActiveSelf());
    EXPECT_TRUE(finish->m_victoryEffect->ActiveSelf());
    EXPECT_EQ(WindowCoins(), "0");

    Step(Frames(kCounterFade) - Frames(kDrop) - 1);
    EXPECT_LT(finish->m_coinGroup->Alpha(), 1.0f);
    Step();
    EXPECT_FLOAT_EQ(finish->m_coinGroup->Alpha(), 1.0f);

    Step(Frames(kWindowCount) - (Frames(kCounterFade) - Frames(kDrop)) - 1);
    EXPECT_NE(WindowCoins(), "0");
    Step();
    EXPECT_EQ(WindowCoins(), "100");
    EXPECT_TRUE(nextEvents.payloads.empty());
}

// Each coin of the burst bumps the HUD's coin icon as it lands; a bump restarts from scale 1, so
// landings in a row never leave the icon larger, and it rests at exactly 1 after the last one.
TEST_F(FinishUITest, EachLandingCoinBumpsTheHudCoinIconAndItSettlesAtExactlyOne) {
    InitAndLand(true, 100);
    ClickContinue();
    const engine::Transform& burst = finish->m_moneyAnim->GetTransform();
    const auto landed = [&burst] {
        return static_cast<int>(std::count_if(burst.Children().begin() + 1, burst.Children().end(),
                                              [](const engine::Transform* coin) {
                                                  return !coin->GetGameObject().ActiveSelf();
                                              }));
    };
    const engine::Transform& icon = *hud->m_coinIcon;
    std::vector<int> landings;
    std::vector<float> scales;
    for (int frame = 0; frame < Frames(2.0f); ++frame) {
        Step();
        landings.push_back(landed());
        scales.push_back(icon.LocalScale().x);
        EXPECT_EQ(icon.LocalScale(), glm::vec3(icon.LocalScale().x));
    }
    ASSERT_EQ(landings.back(), BurstCoins());
    const auto first = std::find_if(landings.begin(), landings.end(), [](int n) { return n > 0; }) - landings.begin();
    const auto last = std::find(landings.begin(), landings.end(), landings.back()) - landings.begin();
    ASSERT_GT(first, 0);
    ASSERT_LT(last + Frames(0.15f), static_cast<long>(scales.size()));
    for (long frame = 0; frame < first; ++frame) EXPECT_EQ(scales[frame], 1.0f) << frame;
    EXPECT_GT(std::max(scales[first], scales[first + 1]), 1.0f);
    const float largest = *std::max_element(scales.begin(), scales.end());
    EXPECT_GT(largest, 1.14f);
    EXPECT_LE(largest, 1.15f);
    EXPECT_LT(scales[last + Frames(0.15f) - 1], 1.15f);
    EXPECT_EQ(scales[last + Frames(0.15f)], 1.0f);
    EXPECT_EQ(icon.LocalScale(), glm::vec3(1.0f));
}

// Coins are paid on a win and, when the caller grants them, on a loss too.
class FinishUIRewardTest : public FinishUITest, public ::testing::WithParamInterface<bool> {};

TEST_P(FinishUIRewardTest, ContinueBurstsCoinsCountsTheHudUpStoresTheRewardAndSendsTheResult) {
    const bool isWin = GetParam();
    InitAndLand(isWin, 100);
    // Stored as the window opened; the HUD shows the old total until its count-up.
    EXPECT_EQ(PlayerData().Coin(), kStoredCoins + 100);
    EXPECT_EQ(HudCoins(), "250");
    Step(Frames(kWindowCount));
    EXPECT_EQ(WindowCoins(), isWin ? "100" : "0");  // a loss never counts in the window
    EXPECT_FLOAT_EQ(finish->m_coinGroup->Alpha(), 1.0f);

    ClickContinue();
    EXPECT_GE(BurstCoins(), CommonMoneyAnimUI::kMinCoins);
    EXPECT_LE(BurstCoins(), CommonMoneyAnimUI::kMaxCoins);
    // The panel and the button fade out, the button taking no second tap meanwhile (a click
    // takes two frames).
    ClickContinue();
    EXPECT_LE(BurstCoins(), CommonMoneyAnimUI::kMaxCoins);
    Step(Frames(kFade) - 2);
    EXPECT_FALSE(finish->m_clickContinue->GetGameObject().ActiveSelf());
    EXPECT_FALSE(finish->m_winBg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(finish->m_loseBg->GetGameObject().ActiveSelf());

    // The HUD count-up starts as the burst's coins have flown and runs its own time, from the
    // old total up: never below it, never back.
    Step(Frames(kFlight) - Frames(kFade));
    EXPECT_EQ(HudCoins(), "250");
    std::vector<int> counted;
    for (int frame = 0; frame < Frames(kHudCount) - 1; ++frame) {
        Step();
        counted.push_back(std::stoi(HudCoins()));
    }
    EXPECT_GE(counted.front(), kStoredCoins);
    EXPECT_LT(counted.front(), kStoredCoins + 50);
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
    EXPECT_GT(counted.back(), kStoredCoins);
    EXPECT_EQ(PlayerData().Coin(), kStoredCoins + 100);
    EXPECT_TRUE(nextEvents.payloads.empty());
    Step();
    EXPECT_EQ(HudCoins(), "350");
    EXPECT_EQ(PlayerData().Coin(), kStoredCoins + 100);
    EXPECT_EQ(nextEvents.payloads, (std::vector<EventData>{isWin}));
    // Every step of the count restarted the icon's pulse; the last one plays out.
    Step();
    EXPECT_GT(hud->m_coinRoot->LocalScale().x, 1.0f);

    Step(Frames(3.0f));
    EXPECT_EQ(PlayerData().Coin(), kStoredCoins + 100);
    EXPECT_EQ(nextEvents.payloads.size(), 1u);
}

// A loss, and a win that pays nothing.
class FinishUINoCoinTest : public FinishUITest, public ::testing::WithParamInterface<bool> {};

TEST_P(FinishUINoCoinTest, ContinueSendsTheResultAtOnceAndStoresNothing) {
    const bool isWin = GetParam();
    InitAndLand(isWin, 0);
    EXPECT_EQ(finish->m_victoryEffect->ActiveSelf(), isWin);
    EXPECT_EQ(finish->m_loseBg->GetGameObject().ActiveSelf(), !isWin);
    Step(Frames(kWindowCount));
    EXPECT_EQ(finish->m_coinGroup->Alpha(), 0.0f);
    EXPECT_EQ(WindowCoins(), "0");
    EXPECT_EQ(world.GetTweens().ActiveCount(), 0);  // no count-up

    ClickContinue();
    EXPECT_EQ(nextEvents.payloads, (std::vector<EventData>{isWin}));
    EXPECT_EQ(BurstCoins(), 0);
    Step(Frames(3.0f));
    EXPECT_EQ(PlayerData().Coin(), kStoredCoins);
    EXPECT_EQ(HudCoins(), "250");
    EXPECT_EQ(nextEvents.payloads.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(WinAndLoss, FinishUIRewardTest, ::testing::Bool());
INSTANTIATE_TEST_SUITE_P(WinAndLoss, FinishUINoCoinTest, ::testing::Bool());

// The window goes before its animations end: hidden (destroy false) before the burst ends, or
// destroyed (true) during the HUD count-up. The reward stored when it opened stays, once.
class FinishUIGoneTest : public FinishUITest, public ::testing::WithParamInterface<bool> {};

TEST_P(FinishUIGoneTest, AWindowGoneBeforeTheCountEndsKeepsTheRewardAndSendsNothing) {
    const bool destroy = GetParam();
    InitAndLand(true, 100);
    ClickContinue();
    Step(destroy ? Frames(kFlight + kHudCount / 2.0f) : Frames(kFlight / 2.0f));
    if (destroy)
        world.Destroy(finish->GetGameObject());
    else
        ui->CloseUI(Consts::UI::FinishUI);
    Step(Frames(3.0f));
    EXPECT_EQ(PlayerData().Coin(), kStoredCoins + 100);
    EXPECT_TRUE(nextEvents.payloads.empty());
}

INSTANTIATE_TEST_SUITE_P(HiddenAndDestroyed, FinishUIGoneTest, ::testing::Bool());

// The total stops at the int maximum instead of wrapping, and the HUD counts up to it.
TEST_F(FinishUITest, TheRewardStopsTheTotalAtTheIntMaximum) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int stored;
        int total;
    };
    const Case cases[] = {{kMax - 100, kMax}, {kMax - 50, kMax}, {kMax, kMax}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A fresh window, as each level has.
        world.Destroy(finish->GetGameObject());
        Step();
        finish = ui->ShowUI<FinishUI>(Consts::UI::FinishUI);
        PlayerData().SetCoin(c.stored);
        InitAndLand(true, 100);
        EXPECT_EQ(PlayerData().Coin(), c.total);
        ClickContinue();
        Step(Frames(kFlight) + Frames(kHudCount));
        EXPECT_EQ(HudCoins(), std::to_string(c.total));
        EXPECT_EQ(PlayerData().Coin(), c.total);
    }
}

class CoinBurstTest : public ui_test::UIWorldTest {
protected:
    CommonMoneyAnimUI& Burst() { return *ui->m_moneyAnimUI; }
    std::vector<engine::Transform*> Coins() {
        const auto& children = Burst().GetTransform().Children();
        return {children.begin() + 1, children.end()};
    }
};

TEST_F(CoinBurstTest, EveryBurstHasTenToFourteenCoins) {
    std::vector<int> sizes;
    int total = 0;
    for (int burst = 0; burst < 60; ++burst) {
        Burst().Play({0.0f, 0.0f, 0.0f}, nullptr);
        const int now = static_cast<int>(Coins().size());
        sizes.push_back(now - total);
        total = now;
    }
    EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), 10);
    EXPECT_EQ(*std::max_element(sizes.begin(), sizes.end()), 14);
}

TEST_F(CoinBurstTest, CoinsJumpAtMostTheFlyRangeThenLandOnTheTargetAndSwitchOff) {
    const glm::vec3 target{420.0f, 900.0f, 0.0f};
    Burst().Play(target, nullptr);
    Step(Frames(0.4f));
    float widest = 0.0f;
    for (const engine::Transform* coin : Coins()) {
        const glm::vec3 offset = coin->LocalPosition();
        EXPECT_LE(std::abs(offset.x), 200.0f);
        EXPECT_LE(std::abs(offset.y), 200.0f);
        EXPECT_EQ(offset.z, 0.0f);
        widest = std::max({widest, std::abs(offset.x), std::abs(offset.y)});
        EXPECT_TRUE(coin->GetGameObject().ActiveSelf());
    }
    EXPECT_GT(widest, 100.0f);

    Step(Frames(1.4f) - Frames(0.4f));
    for (const engine::Transform* coin : Coins()) {
        EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
        EXPECT_NEAR(glm::distance(coin->Position(), target), 0.0f, 1e-3f);
    }
}

}  // namespace
