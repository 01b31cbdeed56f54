// The finish screen pays its reward once, however often the coin burst reports that it landed.

#include "ui_test_world.h"

#include "engine/ui/button.h"
#include "game/core/game_event_types.h"
#include "game/ui/consts.h"
#include "game/ui/finish_ui.h"
#include "game/ui/main_hud.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kavo::Event::EventData;
using ui_test::Frames;

class FinishUIPaidOnceTest : public ui_test::UIWorldTest {};

TEST_F(FinishUIPaidOnceTest, ASecondContinueWhileTheCoinsFlyPaysAndStoresNothingMore) {
    constexpr int kStored = 250;
    constexpr int kReward = 100;
    LoadFoodCatalogue();
    PlayerData().SetCoin(kStored);
    ui->ShowUI<MainHUD>(Consts::UI::MainHUD)->UpdateUI();
    FinishUI* finish = ui->ShowUI<FinishUI>(Consts::UI::FinishUI);
    ASSERT_NE(finish, nullptr);
    const ui_test::EventRecorder nextEvents(EGameEventTypes::ON_FINISH_UI_CLICK_NEXT_BTN);
    finish->Init(true, "dish_deluxe_burger", kReward);
    Step(Frames(1.5f));

    // Two presses before the first burst lands: each burst's landing calls the window back.
    finish->OnClickNext();
    finish->OnClickNext();
    Step(Frames(5.0f));
    EXPECT_EQ(PlayerData().Coin(), kStored + kReward);
    EXPECT_EQ(nextEvents.payloads, (std::vector<EventData>{true}));
}

}  // namespace
