// The HUD, the level progress bar and the pop-up message.

#include "ui_test_world.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/ui/consts.h"
#include "game/ui/level_progress_ui.h"
#include "game/ui/main_hud.h"
#include "game/ui/popup_msg.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

using engine::LogCapture;
using engine::LogLevel;
using ui_test::Frames;

namespace {

// Drives three pieces of UI through the UI test world: each is shown through the UI manager,
// changed by direct calls, coin changes or events, and then read back from its labels, transforms
// and active flags. The animation tests step the world by a number of frames worked out from
// seconds, often stopping one frame short to pin down the moment an animation ends. The HUD's coin
// label follows the stored count, while the progress bar shows only what its own methods are
// given.
class HudTest : public ui_test::UIWorldTest {
protected:
    void SetUp() override {
        hud = ui->ShowUI<MainHUD>(Consts::UI::MainHUD);
        ASSERT_NE(hud, nullptr);
    }
    std::string HudCoins() const { return hud->m_coinTxt->GetText(); }

    MainHUD* hud = nullptr;
};

// A coin event makes the HUD read the stored count again, so the 999 it carries is never shown.
// UpdateCoinTxt writes its number to the label alone: 7 appears while 42 stays stored, and Init
// brings 42 back.
TEST_F(HudTest, ShowsTheStoredCountWhateverTheEventCarries) {
    PlayerData().SetCoin(42);
    EXPECT_EQ(HudCoins(), "42");
    Kavo::Singleton<Kavo::Event::EventManager>::Instance().SendEvent(EGameEventTypes::ON_PLAYER_COIN_CHANGE, 999);
    EXPECT_EQ(HudCoins(), "42");
    hud->UpdateCoinTxt(7);
    EXPECT_EQ(HudCoins(), "7");
    hud->Init();
    EXPECT_EQ(HudCoins(), "42");
}

TEST_F(HudTest, ADestroyedHudLeavesTheBus) {
    world.Destroy(hud->GetGameObject());
    Step();
    PlayerData().SetCoin(5);  // reaches no destroyed listener
    EXPECT_EQ(PlayerData().Coin(), 5);
}

// A pulse grows to 1.1 in 0.1 s and returns to 1 in another 0.1 s. The second call comes 3 frames
// into the first and must reset the scale at once; otherwise pulses in quick succession would
// start from an enlarged icon.
TEST_F(HudTest, ThePulseAlwaysStartsFromScaleOne) {
    engine::Transform& coinRoot = *hud->m_coinRoot;
    hud->PlayMoneyFlyAnim();
    Step(3);
    EXPECT_GT(coinRoot.LocalScale().x, 1.0f);
    hud->PlayMoneyFlyAnim();
    EXPECT_EQ(coinRoot.LocalScale(), glm::vec3(1.0f));
    Step(Frames(0.1f));
    EXPECT_FLOAT_EQ(coinRoot.LocalScale().x, 1.1f);
    Step(Frames(0.1f));
    EXPECT_EQ(coinRoot.LocalScale(), glm::vec3(1.0f));
}

class LevelProgressTest : public ui_test::UIWorldTest {
protected:
    void SetUp() override {
        bar = ui->ShowUI<LevelProgressUI>(Consts::UI::LevelProgressUI);
        ASSERT_NE(bar, nullptr);
        // Each test starts from these levels with the bar's root still hidden; PlayAnim is what
        // shows it.
        bar->Init(3, 4);
    }
    bool MarkerShown() const { return bar->m_progressIconRoot->GetGameObject().ActiveSelf(); }

    LevelProgressUI* bar = nullptr;
};

TEST_F(LevelProgressTest, InitWritesTheLevelsAndHidesTheBar) {
    EXPECT_EQ(bar->m_previousLevelTxt->GetText(), "3");
    EXPECT_EQ(bar->m_nextLevelTxt->GetText(), "4");
    EXPECT_EQ(bar->m_progressBar->FillAmount(), 0.0f);
    EXPECT_FALSE(bar->m_nextLevelReachImg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(MarkerShown());
    EXPECT_FALSE(bar->m_root->GetGameObject().ActiveSelf());
}

TEST_F(LevelProgressTest, TheMarkerRidesOnTheBarStrictlyBetweenFivePercentAndFull) {
    struct Case {
        float amount;
        std::optional<float> markerX;  // nothing: the marker is hidden
        const char* text;              // the marker's text afterwards
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The marker's x is 300 * amount - 140: 0.5 gives 10 and 0.25 gives -65. The percentage is
    // cut, not rounded, so 0.999 reads 99%. The order of the rows matters, because a hidden marker
    // keeps its last text: 1.0 and NaN still read 99%, and 1.5 keeps the 25% of the row before it.
    const Case cases[] = {
        {0.0f, std::nullopt, "0%"},  {0.05f, std::nullopt, "0%"}, {0.06f, -122.0f, "6%"},
        {0.5f, 10.0f, "50%"},        {0.999f, 159.7f, "99%"},     {1.0f, std::nullopt, "99%"},
        {nan, std::nullopt, "99%"},  {0.25f, -65.0f, "25%"},      {1.5f, std::nullopt, "25%"},
    };
    // Taken before any update, to show that the marker moves only sideways.
    const float markerY = bar->m_progressIconRoot->LocalPosition().y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        bar->UpdateProgress(c.amount);
        EXPECT_EQ(MarkerShown(), c.markerX.has_value());
        if (c.markerX) {
            EXPECT_NEAR(bar->m_progressIconRoot->LocalPosition().x, *c.markerX, 1e-3f);
            EXPECT_EQ(bar->m_progressIconRoot->LocalPosition().y, markerY);
        }
        EXPECT_EQ(bar->m_progressTxt->GetText(), c.text);
    }
    bar->UpdateProgress(1.0f);
    EXPECT_EQ(bar->m_progressBar->FillAmount(), 1.0f);
}

TEST_F(LevelProgressTest, TheNextLevelLabelTakesTheBarsColourUnlessReached) {
    const glm::vec4 barColor{0.2f, 0.6f, 0.9f, 1.0f};
    bar->m_progressBar->SetColor(barColor);
    // Red is neither of the colours expected below, so both checks prove that VisibleGotImg set
    // the label: white when reached, the bar's colour when not.
    bar->m_nextLevelTxt->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    bar->VisibleGotImg(true);
    EXPECT_TRUE(bar->m_nextLevelReachImg->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar->m_nextLevelTxt->Color(), glm::vec4(1.0f));
    bar->VisibleGotImg(false);
    EXPECT_FALSE(bar->m_nextLevelReachImg->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar->m_nextLevelTxt->Color(), barColor);
}

TEST_F(LevelProgressTest, PlayAnimDropsTheBarToItsRestHeight) {
    const float restY = bar->m_initBarPos->LocalPosition().y;
    engine::Transform& root = *bar->m_root;
    bar->PlayAnim();
    Step(10);
    bar->PlayAnim();  // restarts from the top
    EXPECT_TRUE(root.GetGameObject().ActiveSelf());
    EXPECT_EQ(root.LocalPosition().y, restY + 500.0f);
    // The 0.6 s drop is counted from the second PlayAnim; had the first one kept running, the bar
    // would land 10 frames early.
    Step(Frames(0.6f) - 1);
    EXPECT_NE(root.LocalPosition().y, restY);
    Step();
    EXPECT_FLOAT_EQ(root.LocalPosition().y, restY);
}

class PopupMsgTest : public ui_test::UIWorldTest {};

TEST_F(PopupMsgTest, ASecondMessageRestartsTheRiseAndClosesOnce1Point8SecondsLater) {
    ui->ShowPopupMsg("first");
    PopupMsg* popup = ui->GetUI<PopupMsg>(Consts::UI::PopupMsg);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTransform().Parent(), &ui->PopUpCanvas->GetTransform());
    engine::CanvasGroup& message = *popup->m_msgRoot;
    const float startY = message.GetTransform().LocalPosition().y;
    Step(Frames(1.2f));  // risen and half faded
    EXPECT_LT(message.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(message.GetTransform().LocalPosition().y, startY + 200.0f);

    // The first message is 1.2 s into its 1.8 s here. If its animation were left running, it would
    // close the popup 0.6 s from now, before the full alpha expected at 0.8 s.
    ui->ShowPopupMsg("second");
    EXPECT_EQ(popup->m_msgTxt->GetText(), "second");
    EXPECT_EQ(message.Alpha(), 1.0f);
    EXPECT_EQ(message.GetTransform().LocalPosition().y, startY);
    Step(Frames(0.8f));
    EXPECT_FLOAT_EQ(message.GetTransform().LocalPosition().y, startY + 200.0f);
    EXPECT_EQ(message.Alpha(), 1.0f);

    // Captures the log from before the close until 2 s after it, so an error logged by anything
    // still acting on the closed popup fails the test.
    LogCapture log;
    Step(Frames(1.0f) - 1);
    EXPECT_TRUE(popup->Actived());
    Step();
    EXPECT_FALSE(popup->Actived());
    EXPECT_EQ(message.Alpha(), 0.0f);
    Step(Frames(2.0f));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
