// The name-entry panel: it opens with the stored name, stores an edited one once per edit,
// and its start button sends its event and fades the panel away.

#include "rank_test_world.h"

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_event_types.h"
#include "game/scenes/main_game_tuning.h"
#include "game/ui/runner_io_start_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

class RunnerIOStartUITest : public rank_test::RankWorldTest {
protected:
    RunnerIOStartUITest()
        : nameChanges(EGameEventTypes::ON_PLAYER_NAME_CHANGE),
          starts(EGameEventTypes::ON_CLICK_RUNNER_START_UI_START) {}

    void OpenPanel() {
        panel = Open<RunnerIOStartUI>(kRunnerIOStartUIPath);
        ASSERT_NE(panel, nullptr);
        Step();
    }
    engine::InputField& Field() const { return *panel->m_nameInput; }
    // Focuses the field as a tap would, types and ends the edit with a line break.
    void Retype(const std::string& name) {
        Field().ActivateInputField();
        Field().SetText("");
        Field().Type(name + "\n");
    }

    RunnerIOStartUI* panel = nullptr;
    ui_test::EventRecorder nameChanges;
    ui_test::EventRecorder starts;
};

TEST_F(RunnerIOStartUITest, OpensWithTheStoredNameOrTheDefault) {
    OpenPanel();
    EXPECT_EQ(Field().GetText(), "You");

    PlayerData().SetName("Chef Mia");
    nameChanges.payloads.clear();
    OpenPanel();
    EXPECT_EQ(Field().GetText(), "Chef Mia");
    EXPECT_TRUE(nameChanges.payloads.empty());
}

TEST_F(RunnerIOStartUITest, StoresAnEditedNameOnceAndAnUnchangedOneNever) {
    OpenPanel();
    Retype("Noodle Ned");
    EXPECT_EQ(PlayerData().Name(), "Noodle Ned");
    EXPECT_EQ(nameChanges.payloads.size(), 1u);

    Retype("Noodle Ned");
    Field().ActivateInputField();
    Field().DeactivateInputField();
    EXPECT_EQ(nameChanges.payloads.size(), 1u);

    Retype("noodle ned");  // names compare case by case
    EXPECT_EQ(PlayerData().Name(), "noodle ned");
    EXPECT_EQ(nameChanges.payloads.size(), 2u);
}

// A name typed with separate accents is kept composed: the same name as one typed whole.
TEST_F(RunnerIOStartUITest, ANameTypedWithSeparateAccentsIsKeptComposed) {
    OpenPanel();
    Retype("Jos\xC3\xA9");
    EXPECT_EQ(nameChanges.payloads.size(), 1u);
    Retype("Jose\xCC\x81");
    EXPECT_EQ(PlayerData().Name(), "Jos\xC3\xA9");
    EXPECT_EQ(nameChanges.payloads.size(), 1u);
}

// The panel fades away with the start screen, taking no second tap on the way.
TEST_F(RunnerIOStartUITest, StartSendsItsEventOnceAndThePanelFadesAway) {
    OpenPanel();
    const engine::Transform* start = panel->GetTransform().Find("Start");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(panel->m_group, nullptr);
    Click(*start);
    ASSERT_EQ(starts.payloads.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(starts.payloads[0]));
    Step();
    const float fading = panel->m_group->Alpha();
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);
    Click(*start);
    EXPECT_EQ(starts.payloads.size(), 1u);
    EXPECT_LT(panel->m_group->Alpha(), fading);
    Step(static_cast<int>(kMainGameTuning.startScreenFadeTime * 60.0f) + 1);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

}  // namespace
