// The start screen: the hint kinds, their animations, the tap that starts the run and the
// recipe's name.

#include "ui_test_world.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_event_types.h"
#include "game/level/main_game_mgr.h"
#include "game/scenes/main_game_tuning.h"
#include "game/ui/common_start_ui.h"
#include "game/ui/consts.h"
#include "game/ui/sound_toggle.h"
#include "engine/ui/canvas.h"
#include "game/ui/ui_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using ui_test::Frames;

namespace {

// Puts the start window through its hints in a headless world where time moves only when a test
// steps frames. SetUp opens the window and waits out its fade, so each test starts with no tween
// running and can compare the world's tween count with exact numbers. The tests then call Init
// with a hint kind, step to chosen moments and read transforms, alphas, active groups and the
// recorded tap events. A second fixture leaves the opening to MainGameMgr and only looks at the
// window that results.
class StartUITest : public ui_test::UIWorldTest {
protected:
    // Members are built before SetUp runs, so the recorder is already listening when the window
    // opens.
    StartUITest() : taps(EGameEventTypes::ON_TAP_COMMON_START_UI) {}

    void SetUp() override {
        start = ui->ShowUI<CommonStartUI>(Consts::UI::CommonStartUI);
        ASSERT_NE(start, nullptr);
        // The window's own fade-in is over before its hints are looked at.
        Step(ui_test::Frames(kMainGameTuning.startScreenFadeTime));
        // The tests below expect exact tween counts, so a leftover fade tween would shift every
        // one of them.
        ASSERT_EQ(Tweens(), 0);
    }

    // Which of the joystick, slide, tap and drag groups are active, in that order.
    std::vector<bool> ActiveHints() const {
        return {start->m_joyStickRoot->ActiveSelf(), start->m_slideRoot->ActiveSelf(), start->m_tapRoot->ActiveSelf(),
                start->m_dragAndReeleaseRoot->ActiveSelf()};
    }
    // Counts the tweens of the whole world, not just this window's, so anything else animating
    // would change the numbers expected below.
    int Tweens() { return world.GetTweens().ActiveCount(); }
    // Compares world positions, so the moving part and its waypoint may hang under different
    // parents; a gap of up to 0.01 units counts as arrived.
    static void ExpectAt(const engine::Transform& moving, const glm::vec3& world) {
        EXPECT_NEAR(glm::distance(moving.Position(), world), 0.0f, 1e-2f);
    }

    CommonStartUI* start = nullptr;
    ui_test::EventRecorder taps;
};

// All kinds run on the same window one after another, so each row also checks that the previous
// hint's group was switched off.
TEST_F(StartUITest, InitShowsOnlyTheChosenHintAndTheTapArea) {
    struct Case {
        CommonStartUIType type;
        std::vector<bool> hints;
        int tweens;
    };
    const Case cases[] = {
        {CommonStartUIType::JoyStick, {true, false, false, false}, 1},
        {CommonStartUIType::Slide, {false, true, false, false}, 1},
        {CommonStartUIType::Tap, {false, false, true, false}, 0},
        {CommonStartUIType::DragAndRelease, {false, false, false, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        start->OnTap();  // stops whatever ran before
        start->Init(c.type);
        // Read before any frame is stepped: Init has to switch the groups at once, while the
        // tweens are counted one frame later.
        EXPECT_EQ(ActiveHints(), c.hints);
        EXPECT_TRUE(start->m_tapStartArea->ActiveSelf());
        Step();
        EXPECT_EQ(Tweens(), c.tweens);
    }
}

TEST_F(StartUITest, TheSlideHintRestartsFromItsStartAndSwingsThereAndBack) {
    engine::Transform& finger = *start->m_slidefinger;
    // Copied by value and read from the marker transforms, so the expected ends follow the layout
    // and stay put while the finger moves.
    const glm::vec3 from = start->m_slidefingerInitPos->LocalPosition();
    const float toX = start->m_slidefingerTarget->LocalPosition().x;
    start->Init(CommonStartUIType::Slide);
    Step(Frames(0.5f));
    EXPECT_NE(finger.LocalPosition(), from);

    // No tap comes between the two Init calls, so the second must itself put the finger back,
    // before any frame passes.
    start->Init(CommonStartUIType::Slide);
    EXPECT_EQ(finger.LocalPosition(), from);
    // Each way takes 2 s: the finger is at the target at 2 s and back at its start at 4 s. Only x
    // travels, y keeps its starting value.
    Step(Frames(2.0f));
    EXPECT_FLOAT_EQ(finger.LocalPosition().x, toX);
    EXPECT_EQ(finger.LocalPosition().y, from.y);
    Step(Frames(2.0f));
    EXPECT_FLOAT_EQ(finger.LocalPosition().x, from.x);
    // One tween, though Init ran twice: the second hint replaced the first, and it is still
    // looping after a full swing.
    EXPECT_EQ(Tweens(), 1);
}

TEST_F(StartUITest, TheJoystickHandLoopsAlongItsPath) {
    const auto& waypoints = start->m_joyStickMovePaths;
    const engine::Transform& hand = *start->m_joytickHandImg;
    start->Init(CommonStartUIType::JoyStick);
    // Samples at 1, 2 and 3 s: half of a 2 s pass, its end, and half of the next one, where the
    // hand must be at the same place as at 1 s.
    Step(Frames(1.0f));
    const glm::vec3 halfway = hand.Position();
    // Rules out a hand that stands still, for which the last comparison would hold by itself.
    EXPECT_GT(glm::distance(halfway, waypoints.front()->Position()), 50.0f);
    Step(Frames(1.0f));
    ExpectAt(hand, waypoints.back()->Position());
    Step(Frames(1.0f));
    ExpectAt(hand, halfway);
}

TEST_F(StartUITest, TheDragHintKeepsItsCapturedPathAndRepeatsEvery2Point3Seconds) {
    const auto& waypoints = start->m_dragAndReleaseMovePaths;
    // Copied before the waypoints are moved below, when the last one no longer marks the end of
    // the captured path.
    const glm::vec3 firstEnd = waypoints.back()->Position();
    engine::Transform& hand = *start->m_dragAndReleaseHandRoot;
    engine::Image& handImg = *start->m_dragAndReleaseHandImg;
    start->Init(CommonStartUIType::DragAndRelease);
    Step(Frames(1.5f));
    ExpectAt(hand, firstEnd);
    // 2.1 s in all: the 1.5 s drag and the release that enlarges and fades the picture are over,
    // but the repeat is not yet due.
    Step(Frames(0.6f));
    EXPECT_FLOAT_EQ(handImg.GetTransform().LocalScale().x, 1.1f);
    EXPECT_EQ(handImg.Color().w, 0.0f);
    Step(Frames(0.2f));  // 2.3 s: the next drag begins
    EXPECT_EQ(handImg.Color().w, 1.0f);
    EXPECT_EQ(handImg.GetTransform().LocalScale(), glm::vec3(1.0f));
    ExpectAt(hand, waypoints.front()->Position());

    // Moved waypoints: the hand starts at the first one's new place, the path stays captured.
    start->OnTap();
    for (const auto& waypoint : waypoints) waypoint->SetPosition(waypoint->Position() + glm::vec3(0, 300, 0));
    start->Init(CommonStartUIType::DragAndRelease);
    ExpectAt(hand, waypoints.front()->Position());
    Step(Frames(1.5f));
    ExpectAt(hand, firstEnd);
}

TEST_F(StartUITest, ADragRestartAlreadyScheduledRunsOnceMoreAfterTheTap) {
    engine::Image& handImg = *start->m_dragAndReleaseHandImg;
    start->Init(CommonStartUIType::DragAndRelease);
    // One frame beyond the 1.5 s drag, so that its end has been handled before the tap comes.
    Step(Frames(1.5f) + 1);  // the restart is scheduled
    start->OnTap();
    EXPECT_EQ(Tweens(), 1);  // the release's scale moves the picture's transform, which the tap leaves
    // Just past 2.3 s in all, when the scheduled restart has come due and made the faded picture
    // opaque again.
    Step(Frames(0.8f));
    EXPECT_EQ(handImg.Color().w, 1.0f);  // the last drag ran
    Step(Frames(1.5f));
    EXPECT_EQ(Tweens(), 0);  // and ended the loop
    // A release would have faded the picture to 0 within 0.6 s of the drag's end; alpha 1 after 3
    // s more shows that none followed.
    Step(Frames(3.0f));
    EXPECT_EQ(handImg.Color().w, 1.0f);
}

TEST_F(StartUITest, ATapOnTheAreaStopsTheHintsAndSendsOneStart) {
    start->Init(CommonStartUIType::Slide);
    Step();
    const engine::Transform& area = start->m_tapStartArea->GetTransform();
    Click(area);
    EXPECT_EQ(taps.payloads.size(), 1u);
    EXPECT_FALSE(start->m_tapStartArea->ActiveSelf());
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(ActiveHints(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Tweens(), 0);
    // The same spot again: the area is inactive now, so the count stays at 1 until Init brings the
    // area back.
    Click(area);
    EXPECT_EQ(taps.payloads.size(), 1u);

    start->Init(CommonStartUIType::Tap);
    Click(area);
    EXPECT_EQ(taps.payloads.size(), 2u);
}

// Closed as the run starts, the start screen fades away taking no taps, then leaves the screen;
// shown again it fades back in.
TEST_F(StartUITest, ClosedItFadesAwayTakingNoTapsAndThenLeavesTheScreen) {
    start->Init(CommonStartUIType::Slide);
    Step();
    const engine::CanvasGroup& group = *start->GetComponent<engine::CanvasGroup>();
    const glm::vec3 shownAt = start->GetTransform().LocalPosition();
    ASSERT_EQ(group.Alpha(), 1.0f);
    const int fade = Frames(kMainGameTuning.startScreenFadeTime);
    ui->CloseUI(Consts::UI::CommonStartUI);
    EXPECT_FALSE(start->Actived());
    // Taps are refused from the moment of closing, while the window is still fully visible.
    EXPECT_FALSE(group.BlocksRaycasts());
    Step(fade - 1);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 0.5f);
    EXPECT_EQ(start->GetTransform().LocalPosition(), shownAt);
    // Click steps two frames itself, so the press falls at the very end of the fade and the
    // release after it; with the next two frames the total is fade + 3.
    Click(start->m_tapStartArea->GetTransform());
    EXPECT_TRUE(taps.payloads.empty());
    Step(2);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(start->GetTransform().LocalPosition(), UIWindow::kHiddenPosition);

    // The position is restored at once, before any frame; only the alpha takes the fade time to
    // return.
    ui->ShowUI<CommonStartUI>(Consts::UI::CommonStartUI);
    EXPECT_EQ(start->GetTransform().LocalPosition(), shownAt);
    Step(fade);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.BlocksRaycasts());
}

// The other way a hint ends: cleanup is the same as after a tap, but no start event may be sent.
TEST_F(StartUITest, SwitchingTheWindowOffStopsTheHints) {
    start->Init(CommonStartUIType::JoyStick);
    Step();
    start->GetGameObject().SetActive(false);
    Step();
    EXPECT_EQ(Tweens(), 0);
    EXPECT_FALSE(start->m_joyStickRoot->ActiveSelf());
    EXPECT_TRUE(taps.payloads.empty());
}

TEST_F(StartUITest, ShowsTheRecipesDisplayNameAndNothingForAnUnknownRecipe) {
    LoadFoodCatalogue();
    start->SetLevelRecipeType("rec_salad");
    // The expected name comes from the catalogue, not from a literal, so the tables may change;
    // the non-empty check keeps two empty strings from passing as a match.
    const std::string name = Kavo::Singleton<FoodManager>::Instance().GetRecipeName("rec_salad");
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(start->m_recipeNameTxt->GetText(), name);
    start->SetLevelRecipeType("rec_nothing");
    EXPECT_EQ(start->m_recipeNameTxt->GetText(), "");
}

// The game flow opens the start screen itself when its level begins.
class StartUIJudgeTest : public ui_test::UIWorldTest, public ::testing::WithParamInterface<bool> {
protected:
    // Reset before and after, so the test neither inherits state from an earlier one in the
    // process nor hands any on.
    void SetUp() override { MainGameMgr::ResetProcessState(); }
    void TearDown() override { MainGameMgr::ResetProcessState(); }
};

TEST_P(StartUIJudgeTest, TheJudgesDialogShowsOnlyOutsideRandomDishMode) {
    const bool randomDishMode = GetParam();
    {
        // The mode is set while the build scope is open, and the block closes the scope before the
        // window is looked up.
        engine::World::BuildScope build(world);
        world.CreateGameObject("MainGameMgr").AddComponent<MainGameMgr>().RandomDishMode = randomDishMode;
    }
    // Only looks the window up and never shows it, so an active window here was opened by the
    // manager.
    CommonStartUI* start = ui->GetUI<CommonStartUI>(Consts::UI::CommonStartUI);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->Actived());
    EXPECT_EQ(start->m_judgeDialogRoot->ActiveSelf(), !randomDishMode);
    EXPECT_TRUE(start->m_slideRoot->ActiveSelf());
    EXPECT_FALSE(start->m_recipeNameTxt->GetText().empty());
}

INSTANTIATE_TEST_SUITE_P(RandomDishMode, StartUIJudgeTest, ::testing::Bool());

TEST_F(StartUITest, TheSoundSwitchIsAThumbsTargetOnANarrowPhone) {
    // A 360 x 640 CSS-pixel phone page shows the 1080 x 1920 screen at 3 pixels a CSS pixel;
    // a touch target wants 44 x 44 CSS pixels.
    world.GetInput().SetScreen(1080, 1920, 480.0f);
    const SoundToggle* toggle = world.FindObjectOfType<SoundToggle>();
    ASSERT_NE(toggle, nullptr);
    const auto& rect = static_cast<const engine::RectTransform&>(toggle->GetTransform());
    engine::Canvas* canvas = engine::Canvas::RootCanvasOf(rect);
    ASSERT_NE(canvas, nullptr);
    const auto corners = rect.WorldCorners();
    const glm::vec2 low = canvas->WorldToScreen(corners[0]);
    const glm::vec2 high = canvas->WorldToScreen(corners[2]);
    // abs makes the size independent of which corner has the larger coordinates. With 3 screen
    // pixels to a CSS pixel, 44 CSS pixels need 132 on the screen.
    const glm::vec2 cssPixels = glm::abs(high - low) / 3.0f;
    EXPECT_GE(cssPixels.x, 44.0f);
    EXPECT_GE(cssPixels.y, 44.0f);
    // Inside the screen, clear of its edges.
    EXPECT_GT(std::min(low.x, high.x), 0.0f);
    EXPECT_LT(std::max(low.y, high.y), 1920.0f);
}

}  // namespace
