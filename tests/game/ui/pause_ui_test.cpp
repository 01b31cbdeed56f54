/*
 * Opens the pause window in a loaded level with simulated pointer presses and checks what stands
 * still and what the window's buttons change. Each test first taps to start the run, because the
 * pause button is hidden until then, and then opens the window through that button. The helpers
 * look the window and the button up through UIMgr on each call, so no reference is held across the
 * second level load.
 */
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "game/fx/sound_settings.h"
#include "game/level/control_settings.h"
#include "game/ui/main_hud.h"
#include "game/ui/pause_button.h"
#include "game/ui/pause_ui.h"
#include "game/ui/ui_mgr.h"
#include "tests/game/level/level_test_world.h"

#include <string>

using Kavo::Audio::SoundSettings;
using namespace level_test;

namespace {

class PauseUITest : public LevelWorldTest {
protected:
    void SetUp() override {
        LoadLevel();
        Step();
    }

    // Presses and releases the pointer over the point of the element, as a finger would.
    void Click(const engine::Transform& element) {
        // The cast is unchecked, so the element must be a RectTransform. A failed assertion below
        // leaves only this helper, and the calling test carries on.
        const auto point = engine::ScreenCenterOf(static_cast<const engine::RectTransform&>(element));
        ASSERT_TRUE(point.has_value());
        // Press and release each get a frame of their own, so one click advances the world by two
        // frames.
        Pointer().PressAt(*point);
        Step();
        Pointer().Release();
        Step();
    }
    // A control on the window's panel.
    static engine::Transform& OnPanel(const std::string& name) {
        // Both lookups are dereferenced directly, so the name must exist under the panel.
        return *Window().GetTransform().Find("Panel")->Find(name);
    }
    void Click(const std::string& name) { Click(OnPanel(name)); }

    static PauseButton& Button() {
        return *UIMgr::Instance()->GetUI<MainHUD>(Consts::UI::MainHUD)->GetGameObject().GetComponentInChildren<PauseButton>();
    }
    static PauseUI& Window() { return *UIMgr::Instance()->GetUI<PauseUI>(Consts::UI::PauseUI); }
    static std::string ControlsCaption() { return Window().m_controlsTxt->GetText(); }
    static std::string SoundCaption() {
        return OnPanel("SoundToggle").GetGameObject().GetComponentInChildren<engine::Text>()->GetText();
    }
    float ChefZ() const { return Player().GetTransform().Position().z; }
};

TEST_F(PauseUITest, ThePauseButtonShowsOnlyWhileTheChefRunsAndStopsGameTimeUntilResume) {
    EXPECT_FALSE(Button().m_button->ActiveSelf());
    TapStart();
    Step();
    ASSERT_TRUE(Button().m_button->ActiveSelf());

    Click(Button().m_button->GetTransform());
    EXPECT_TRUE(Window().Actived());
    EXPECT_TRUE(world->GamePaused());
    EXPECT_FALSE(Button().m_button->ActiveSelf());
    // Read once the pause holds, so the checks after the idle frames can demand exact equality
    // instead of a tolerance.
    const float z = ChefZ();
    const float time = engine::Time::TimeSinceStart();
    // A tap on the dim beside the panel does nothing.
    Pointer().PressAt({40.0f, 40.0f});
    Step();
    Pointer().Release();
    Step(60);
    EXPECT_TRUE(Window().Actived());
    EXPECT_EQ(ChefZ(), z);
    EXPECT_EQ(engine::Time::TimeSinceStart(), time);

    Click("ResumeBtn");
    EXPECT_FALSE(Window().Actived());
    EXPECT_FALSE(world->GamePaused());
    Step(30);
    // The 60 paused frames left z unchanged, while these 30 must carry the chef more than 2 units
    // beyond it.
    EXPECT_GT(ChefZ(), z + 2.0f);
    EXPECT_TRUE(Button().m_button->ActiveSelf());
}

TEST_F(PauseUITest, ThePauseWindowsButtonsSwitchTheSoundAndTheControlsWhichAreKept) {
    TapStart();
    Step();
    Click(Button().m_button->GetTransform());
    ASSERT_TRUE(Window().Actived());
    EXPECT_EQ(ControlsCaption(), PauseUI::SLIDE_TEXT);
    EXPECT_EQ(SoundCaption(), "Sound: On");

    Click("SoundToggle");
    EXPECT_FALSE(SoundSettings::IsOn());
    EXPECT_EQ(SoundCaption(), "Sound: Off");
    Click("SoundToggle");
    EXPECT_TRUE(SoundSettings::IsOn());

    Click("ControlsBtn");
    EXPECT_EQ(ControlsCaption(), PauseUI::DRAG_TEXT);
    EXPECT_EQ(Player().m_controlType, PlayerControlType::DragMove);
    EXPECT_EQ(world->GetPrefs().GetString(ControlSettings::CONTROL_TYPE_KEY), "DragMove");
    Click("ControlsBtn");
    EXPECT_EQ(ControlsCaption(), PauseUI::SLIDE_TEXT);
    EXPECT_EQ(Player().m_controlType, PlayerControlType::SlideMove);
    // The third press goes slide, drag, slide, drag. An odd count ends on the choice that differs
    // from the starting one, so the next level can show that it was kept.
    Click("ControlsBtn");
    EXPECT_TRUE(world->GamePaused());

    // The next level steers by the choice, and its window shows it.
    LoadLevel();
    Step();
    // The level was reloaded while paused, so this checks that the pause does not carry over.
    EXPECT_FALSE(world->GamePaused());
    EXPECT_EQ(Player().m_controlType, PlayerControlType::DragMove);
    TapStart();
    Step();
    Click(Button().m_button->GetTransform());
    EXPECT_EQ(ControlsCaption(), PauseUI::DRAG_TEXT);
}

}  // namespace
