// The rank board: five rows cloned once, filled in list order, icons for the podium and
// numbers after it, rows sliding in 0.2 s apart, and the continue button after a second.

#include "rank_test_world.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/core/timer_manager.h"
#include "game/ui/player_rank_unit.h"
#include "game/ui/rivals_mgr.h"
#include "game/ui/runner_io_end_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using ui_test::Frames;

namespace {

// Fills the rank board with made-up standings and checks its rows, marks, slides, fades and
// continue button frame by frame. Standings builds the entries, with the second always the local
// player, and the fixture opens a fresh board from its template for each test. A test fills it
// through Init or ShowStandings, steps time and reads the rows back through the small accessors.
// Several timing checks step to absolute frame numbers, so they need the fill to happen before any
// frame has passed.
std::vector<PlayerRankUnitData> Standings(int count) {
    std::vector<PlayerRankUnitData> datas;
    for (int place = 1; place <= count; ++place)
        datas.push_back({place, "Rival " + std::to_string(place), place == 2});
    return datas;
}

class RunnerIOEndUITest : public rank_test::RankWorldTest {
protected:
    // Steps no frame on purpose: the slide test counts from Time::FrameCount() and takes the fill
    // as its zero.
    void SetUp() override {
        board = Open<RunnerIOEndUI>(kRunnerIOEndUIPath);
        ASSERT_NE(board, nullptr);
        board->Show();
    }

    // at() throws for an index without a row, so the test fails instead of reading past the end.
    PlayerRankUnit& Row(size_t i) const { return *board->Units().at(i); }
    bool RowShown(size_t i) const { return Row(i).GetGameObject().ActiveSelf(); }
    // Reads the content inside the row, not the row itself: the content slides while the row keeps
    // its place in the stack. 0 is the resting position, -500 the start of the slide.
    float ContentX(size_t i) const { return Row(i).m_root->LocalPosition().x; }
    bool ContinueShown() const { return board->m_continueBtn->GetGameObject().ActiveSelf(); }

    RunnerIOEndUI* board = nullptr;
};

TEST_F(RunnerIOEndUITest, ShowsTheFirstFiveEntriesInListOrderAndHidesTheRestOfTheRows) {
    const struct {
        int entries;
        int shown;
    } cases[] = {{7, 5}, {5, 5}, {2, 2}, {0, 0}};
    // One board takes all the fills in turn, so each smaller list must also hide rows that the one
    // before had shown, down to none for an empty list.
    for (const auto& c : cases) {
        const auto datas = Standings(c.entries);
        board->Init(datas);
        ASSERT_EQ(board->Units().size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(RowShown(i), static_cast<int>(i) < c.shown) << c.entries << " entries, row " << i;
            EXPECT_EQ(Row(i).GetTransform().Parent(), board->m_unitRoot.Get());
            if (RowShown(i)) {
                EXPECT_EQ(Row(i).m_nameTxt->GetText(), datas[i].Name);
            }
        }
    }
}

TEST_F(RunnerIOEndUITest, ClonesTheRowsOnceAndStacksTheShownOnesTopDown) {
    board->Init(Standings(5));
    // A copy, not a reference, so the comparison after the second fill really sets old rows
    // against new ones.
    const std::vector<engine::Ref<PlayerRankUnit>> first = board->Units();
    board->Init(Standings(3));
    EXPECT_EQ(board->Units(), first);
    EXPECT_EQ(board->m_unitRoot->ChildCount(), 5);

    Step();
    // Starts above 0 so that a first row at y 0 passes; after that each row must lie below the one
    // before it.
    float previousY = 1.0f;
    for (size_t i = 0; i < 3; ++i) {
        const float y = static_cast<const engine::RectTransform&>(Row(i).GetTransform()).AnchoredPosition().y;
        EXPECT_LT(y, previousY) << "row " << i;
        previousY = y;
    }
}

TEST_F(RunnerIOEndUITest, ShowsTheRankIconOnThePodiumAndTheNumberAfterIt) {
    const struct {
        int rank;
        std::string icon;  // empty: the number shows instead
        // Ranks 3 and 4 sit on either side of the change from icon to number. Each case refills
        // row 0, so the rank has to come from the data and not from the row's index: 12 shows as
        // "12." in the top row.
        std::string number;
    } cases[] = {{1, "rank_1", ""}, {3, "rank_3", ""}, {4, "", "4."}, {12, "", "12."}};
    for (const auto& c : cases) {
        board->Init({{c.rank, "Mia", false}});
        const PlayerRankUnit& row = Row(0);
        const bool iconShown = row.m_rankImg->GetGameObject().ActiveSelf();
        EXPECT_EQ(iconShown, !c.icon.empty()) << c.rank;
        EXPECT_EQ(row.m_rankNumTxt->GetGameObject().ActiveSelf(), c.icon.empty()) << c.rank;
        if (iconShown) {
            ASSERT_NE(row.m_rankImg->GetSprite(), nullptr) << c.rank;
            EXPECT_EQ(row.m_rankImg->GetSprite()->name, c.icon);
            const auto& rect = static_cast<const engine::RectTransform&>(row.m_rankImg->GetTransform());
            // The icon takes the size of its own sprite, so icons of different sizes are not
            // stretched to one frame.
            EXPECT_EQ(rect.SizeDelta(), row.m_rankImg->GetSprite()->Size());
        } else {
            EXPECT_EQ(row.m_rankNumTxt->GetText(), c.number);
        }
    }
}

TEST_F(RunnerIOEndUITest, MarksOnlyTheLocalPlayersRow) {
    board->Init(Standings(4));  // the second is the local player
    // Both backgrounds are checked in each row, since exactly one of them has to be active.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Row(i).m_playerBg->ActiveSelf(), i == 1) << i;
        EXPECT_EQ(Row(i).m_normalBg->ActiveSelf(), i != 1) << i;
    }
    board->Init({{1, "Mia", false}, {2, "You", true}});
    EXPECT_FALSE(Row(1).m_normalBg->ActiveSelf());
    EXPECT_TRUE(Row(1).m_playerBg->ActiveSelf());
}

TEST_F(RunnerIOEndUITest, SlidesTheRowsInOneAfterAnotherAndShowsContinueAfterASecond) {
    board->Init(Standings(5));
    const float restX = 0.0f;
    EXPECT_FALSE(ContinueShown());
    // Still before the first frame: Init itself must move all rows out, or they would flash at
    // their resting place.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(ContentX(i), restX - 500.0f) << i;

    // Row i starts at i x 0.2 s and lands 0.6 s later.
    for (size_t i = 1; i < 5; ++i) {
        const int start = Frames(0.2f * static_cast<float>(i));
        // Subtracting the current frame turns the step into a jump to an absolute frame, one
        // before row i starts, so rounding does not add up over the rows. For row 2 that is the
        // frame before 0.4 s, when row 1 has been sliding for almost 0.2 s.
        Step(start - 1 - engine::Time::FrameCount());
        EXPECT_EQ(ContentX(i), restX - 500.0f) << "row " << i << " before its start";
        EXPECT_EQ(Row(i).m_group->Alpha(), 0.0f) << "row " << i << " unseen before its start";
        EXPECT_GT(ContentX(i - 1), restX - 500.0f) << "row " << i - 1 << " after its start";
        EXPECT_GT(Row(i - 1).m_group->Alpha(), 0.0f) << "row " << i - 1 << " fading in";
    }
    // Looks two frames before the full second and, after three more, one frame behind it, which
    // leaves room for a frame of difference in when the timer fires.
    Step(Frames(1.0f) - 2 - engine::Time::FrameCount());
    EXPECT_FALSE(ContinueShown());
    Step(3);
    EXPECT_TRUE(ContinueShown());
    // The last row, index 4, starts at 0.8 s and slides for 0.6 s, so everything rests at 1.4 s.
    Step(Frames(0.8f + 0.6f) - engine::Time::FrameCount());
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(ContentX(i), restX) << i;
        EXPECT_EQ(Row(i).m_group->Alpha(), 1.0f) << i;
    }
}

TEST_F(RunnerIOEndUITest, AFillDuringTheSlidesStartsThemAfreshFromTheirRestAndWaitsAFullSecond) {
    board->Init(Standings(5));
    // At 0.5 s rows 0 to 2 have started, at 0, 0.2 and 0.4 s, while rows 3 and 4 still wait, so
    // the refill meets both states.
    Step(Frames(0.5f));
    board->Init(Standings(5));
    // Exactly -500 for all: the new slide is measured from the resting place, not from wherever a
    // row had got to.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(ContentX(i), -500.0f) << i;
    EXPECT_FALSE(ContinueShown());

    // Almost 1.5 s after the first fill, so that fill's timer would have shown the button by now
    // had it stayed in force.
    Step(Frames(1.0f) - 2);
    EXPECT_FALSE(ContinueShown());
    Step(Frames(1.0f));
    EXPECT_TRUE(ContinueShown());
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(ContentX(i), 0.0f) << i;
}

TEST_F(RunnerIOEndUITest, StandingsShowEachRowsFlagAndCoinsBesideItsName) {
    std::vector<RankEntry> standings = {{{1, "Mia", false}, "jpn", 1300},
                                        {{2, "You", true}, "fra", 900},
                                        {{3, "Bo", false}, "swe", 625}};
    board->ShowStandings(standings);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RowShown(i), i < standings.size());
        // Rows 3 and 4 have no entry, and reading standings[i] for them would run past the three
        // given.
        if (!RowShown(i)) continue;
        EXPECT_EQ(Row(i).m_nameTxt->GetText(), standings[i].data.Name);
        EXPECT_EQ(Row(i).m_coinTxt->GetText(), std::to_string(standings[i].coins));
        ASSERT_NE(Row(i).m_flagImg->GetSprite(), nullptr);
        // The sprite's name is the flag code behind a prefix: "jpn" gives "flag_jpn".
        EXPECT_EQ(Row(i).m_flagImg->GetSprite()->name, "flag_" + standings[i].flag);
        EXPECT_EQ(Row(i).m_playerBg->ActiveSelf(), standings[i].data.IsLocalPlayer);
    }
}

TEST_F(RunnerIOEndUITest, TheBoardFadesInAsItShowsAndContinueFadesInAfterASecond) {
    board->Init(Standings(5));
    const engine::CanvasGroup& continueGroup = *board->m_continueBtn->GetGameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(board->m_group->Alpha(), 0.0f);
    Step(Frames(RunnerIOEndUI::kFadeTime / 2));
    EXPECT_GT(board->m_group->Alpha(), 0.0f);
    EXPECT_LT(board->m_group->Alpha(), 1.0f);
    // Two frames after the full second the button is active but its own fade has only begun, while
    // the board's fade is long over.
    Step(Frames(1.0f) + 2 - engine::Time::FrameCount());
    ASSERT_TRUE(ContinueShown());
    EXPECT_EQ(board->m_group->Alpha(), 1.0f);
    EXPECT_LT(continueGroup.Alpha(), 1.0f);
    Step(Frames(RunnerIOEndUI::kFadeTime) + 1);
    EXPECT_EQ(continueGroup.Alpha(), 1.0f);
}

TEST_F(RunnerIOEndUITest, ContinueSendsItsEvent) {
    ui_test::EventRecorder continues(EGameEventTypes::ON_CLICK_RUNNER_END_UI_CONTINUE);
    board->Init(Standings(3));
    // Once it has faded in: while wholly unseen it takes no tap.
    Step(Frames(1.0f + RunnerIOEndUI::kFadeTime) + 1);
    ASSERT_TRUE(ContinueShown());
    Click(board->m_continueBtn->GetTransform());
    ASSERT_EQ(continues.payloads.size(), 1u);
    // The event carries no value, which the payload variant expresses as monostate.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(continues.payloads[0]));
}

TEST_F(RunnerIOEndUITest, ABoardGoneBeforeItsSecondLeavesItsTimerToRunOutHarmlessly) {
    board->Init(Standings(3));
    // The timer is kept by the TimerManager singleton and not by the board, so it can still come
    // due when the board is gone; afterwards the manager's list must be empty.
    world.Destroy(board->GetGameObject());
    Step(Frames(1.0f) + 2);
    EXPECT_TRUE(Kavo::Singleton<Kavo::Timer::TimerManager>::Instance().Timers().empty());
}

TEST(PlayerRankUnitDataTest, WritesItselfAsJson) {
    // The raw string shows the backslashes as they stand in the output: quotes inside the name are
    // escaped. The parentheses around the braces keep their commas from splitting the macro's
    // arguments.
    EXPECT_EQ((PlayerRankUnitData{3, "Mia \"Mochi\"", true}).ToString(),
              R"({"Rank":3,"Name":"Mia \"Mochi\"","IsLocalPlayer":true})");
    // Value-initialised data has defined contents: rank 0, an empty name and not the local player.
    EXPECT_EQ((PlayerRankUnitData{}).ToString(), R"({"Rank":0,"Name":"","IsLocalPlayer":false})");
    // A broken UTF-8 byte becomes the replacement character.
    EXPECT_EQ((PlayerRankUnitData{1, "Bo\xff", false}).ToString(),
              "{\"Rank\":1,\"Name\":\"Bo\xEF\xBF\xBD\",\"IsLocalPlayer\":false}");
}

}  // namespace
