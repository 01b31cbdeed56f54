// The window manager: creation on first use, the window cache, showing, hiding and the
// off-screen hiding protocol.

#include "ui_test_world.h"

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/consts.h"
#include "game/ui/main_hud.h"
#include "game/ui/ui_animation_helper.h"

#include <gtest/gtest.h>

#include <string>

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using ui_test::Frames;

namespace {

// Differs from both the origin and the hiding place at 5000, so a window put back at this point
// cannot be mistaken for one that was never moved.
constexpr glm::vec3 kProbeShownAt{12.0f, -34.0f, 0.0f};

// Checks the manager against three small templates: a plain window, an object without a window
// component and a popup. The build counter tells a cached window from a new clone, and
// ExpectHidden spells out the whole hidden state. Tests that need real content use the HUD
// template registered by the base fixture.
class UIMgrTest : public ui_test::UIWorldTest {
protected:
    UIMgrTest() {
        // A window whose template counts its builds, with a mask and a scroll view that are
        // inactive in the hierarchy.
        world.RegisterTemplate("UI/Probe", [this](engine::World& w) -> GameObject& {
            ++probeBuilds;
            GameObject& root = w.CreateUIObject("Probe");
            root.GetTransform().SetLocalPosition(kProbeShownAt);
            root.AddComponent<UIWindow>();
            GameObject& hidden = w.CreateUIObject("Hidden", &root.GetTransform());
            hidden.SetActive(false);
            hidden.AddComponent<engine::Mask>();
            hidden.AddComponent<engine::ScrollRect>();
            return root;
        });
        // Shares the counter with the probe, so a test that uses this template alone can count how
        // often the manager tried it.
        world.RegisterTemplate("UI/NoWindow", [this](engine::World& w) -> GameObject& {
            ++probeBuilds;
            return w.CreateUIObject("NoWindow");
        });
        world.RegisterTemplate("UI/Pop", [](engine::World& w) -> GameObject& {
            GameObject& root = w.CreateUIObject("Pop");
            root.AddComponent<UIWindow>().IsPopup = true;
            return root;
        });
    }

    // A hidden window is not deactivated: it is moved far off, put on the hiding layer and marked
    // as not shown, while its game object stays active.
    static void ExpectHidden(const UIWindow& window) {
        EXPECT_EQ(window.GetTransform().LocalPosition(), glm::vec3(5000.0f, 5000.0f, 0.0f));
        EXPECT_EQ(window.GetGameObject().Layer(), Consts::UILayer::HideUiLayerNumber);
        EXPECT_FALSE(window.Actived());
        EXPECT_TRUE(window.GetGameObject().ActiveSelf());
    }

    int probeBuilds = 0;
};

TEST_F(UIMgrTest, InstanceFindsTheSceneManager) { EXPECT_EQ(UIMgr::Instance(), ui); }

// The HUD, shown second, takes index 1 above the probe. Showing the probe again moves it to index
// 1, and the canvas still has two children because nothing was cloned.
TEST_F(UIMgrTest, ShowUITwiceClonesOnceAndKeepsTheWindowOnTop) {
    UIWindow* first = ui->ShowUI<UIWindow>("Probe");
    ASSERT_NE(first, nullptr);
    MainHUD* hud = ui->ShowUI<MainHUD>(Consts::UI::MainHUD);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetTransform().GetSiblingIndex(), 1);

    EXPECT_EQ(ui->ShowUI<UIWindow>("Probe"), first);
    EXPECT_EQ(probeBuilds, 1);
    EXPECT_EQ(first->GetTransform().Parent(), &ui->UICanvas->GetTransform());
    EXPECT_EQ(first->GetTransform().GetSiblingIndex(), 1);
    EXPECT_EQ(ui->UICanvas->GetTransform().ChildCount(), 2);
    EXPECT_EQ(first->GetTransform().LocalPosition(), kProbeShownAt);
    EXPECT_EQ(first->GetGameObject().Layer(), Consts::UILayer::ShowUiLayerNumber);
    EXPECT_TRUE(first->Actived());
}

// Creating a window hidden moves it off screen at once, so the manager must keep the template's
// position for the first ShowUI. Closing twice leaves the same state as closing once.
TEST_F(UIMgrTest, GetUICreatesHiddenAndShowUIPutsItWhereTheTemplatePlacedIt) {
    UIWindow* window = ui->GetUI<UIWindow>("Probe");
    ASSERT_NE(window, nullptr);
    ExpectHidden(*window);

    EXPECT_EQ(ui->ShowUI<UIWindow>("Probe"), window);
    EXPECT_EQ(window->GetTransform().LocalPosition(), kProbeShownAt);
    EXPECT_TRUE(window->Actived());

    ui->CloseUI("Probe");
    ExpectHidden(*window);
    ui->CloseUI("Probe");
    ExpectHidden(*window);
    EXPECT_EQ(probeBuilds, 1);
}

TEST_F(UIMgrTest, HidingSwitchesMasksAndScrollViewsEvenWhenInactive) {
    UIWindow* window = ui->GetUI<UIWindow>("Probe");
    ASSERT_NE(window, nullptr);
    // The components sit on an inactive child. Enabled is their own switch, so it can change while
    // that child stays inactive throughout.
    const GameObject& hidden = window->GetTransform().GetChild(0)->GetGameObject();
    engine::Mask* mask = hidden.GetComponent<engine::Mask>();
    engine::ScrollRect* scroll = hidden.GetComponent<engine::ScrollRect>();
    EXPECT_FALSE(mask->Enabled());
    EXPECT_FALSE(scroll->Enabled());
    ui->ShowUI<UIWindow>("Probe");
    EXPECT_TRUE(mask->Enabled());
    EXPECT_TRUE(scroll->Enabled());
    ui->CloseAllUI();
    EXPECT_FALSE(mask->Enabled());
    EXPECT_FALSE(scroll->Enabled());
    ExpectHidden(*window);
}

TEST_F(UIMgrTest, PopupWindowsGoUnderThePopUpCanvas) {
    UIWindow* pop = ui->ShowUI<UIWindow>("Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->GetTransform().Parent(), &ui->PopUpCanvas->GetTransform());
}

// The probe's template is registered, but no window was made from it yet. Closing must only look
// in the cache: creating the window just to hide it would raise both the build and the object
// count.
TEST_F(UIMgrTest, CloseUIOfAnUnknownNameLogsAndCreatesNothing) {
    const int objects = world.ObjectCount();
    LogCapture log;
    ui->CloseUI("Probe");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no this ui = Probe can close"));
    EXPECT_EQ(probeBuilds, 0);
    EXPECT_EQ(world.ObjectCount(), objects);
}

TEST_F(UIMgrTest, AWindowThatCannotBeMadeIsNotCachedAndLeavesNothingBehind) {
    // The first name builds an object without a window component, the second has no template. Each
    // is asked for twice, and as failures are not cached, each call logs its own error; the count
    // without a text rules out further errors.
    for (const std::string name : {"NoWindow", "Missing"}) {
        LogCapture log;
        EXPECT_EQ(ui->ShowUI<UIWindow>(name), nullptr);
        EXPECT_EQ(ui->GetUI<UIWindow>(name), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error, "No UIWindow can get , name = " + name), 2) << name;
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << name;
    }
    EXPECT_EQ(probeBuilds, 2);  // the template without a window was built again on each call
    // The two rejected objects are still counted here and go with the next frame, hence the 2
    // subtracted below.
    const int objects = world.ObjectCount();
    Step();
    EXPECT_EQ(world.ObjectCount(), objects - 2);
}

TEST_F(UIMgrTest, PlayMoneyAnimMakesTheHudAndCallsBackAfterTheBurst) {
    int calls = 0;
    ui->PlayMoneyAnim({300.0f, 900.0f, 0.0f}, [&calls] { ++calls; });
    MainHUD* hud = ui->GetUI<MainHUD>(Consts::UI::MainHUD);
    ASSERT_NE(hud, nullptr);
    // The burst does not need the HUD to be on screen: the window exists but stays hidden.
    EXPECT_FALSE(hud->Actived());
    // Stops one frame short of 1 s, so the callback is pinned to the exact frame in which the
    // burst ends.
    Step(Frames(1.0f) - 1);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);

    ui->PlayMoneyAnim({0.0f, 0.0f, 0.0f}, nullptr);  // no callback: the burst still runs
    Step(Frames(1.5f));
}

TEST_F(UIMgrTest, SlideAnimStartsOffScreenOnOneAxisAndEndsAtTheValue) {
    struct Case {
        UIAnimationHelperType type;
        glm::vec3 start;  // right after the call
        glm::vec3 end;
    };
    const glm::vec3 at{10.0f, 20.0f, 30.0f};
    // Each type moves one axis, from 1500 off centre to the given 250, and leaves the others
    // alone: LEFT_TO_RIGHT takes x from -1500 to 250 and keeps y = 20 and z = 30. The value 7 is a
    // type the helper does not handle, so the element stays put and no tween is made.
    const Case cases[] = {
        {UIAnimationHelperType::LEFT_TO_RIGHT, {-1500.0f, 20.0f, 30.0f}, {250.0f, 20.0f, 30.0f}},
        {UIAnimationHelperType::UP_TO_DOWN, {10.0f, 1500.0f, 30.0f}, {10.0f, 250.0f, 30.0f}},
        {static_cast<UIAnimationHelperType>(7), at, at},
    };
    for (const Case& c : cases) {
        GameObject& element = world.CreateUIObject("Slide");
        element.GetTransform().SetLocalPosition(at);
        UIAnimationHelper::PlaySlideAnim(element.GetTransform(), c.type, 250.0f, 0.5f, engine::Ease::OutCubic);
        // Checked before any frame runs: the jump to the start belongs to the call itself, so the
        // element is never drawn at its old place first.
        EXPECT_EQ(element.GetTransform().LocalPosition(), c.start);
        Step(Frames(0.5f));
        EXPECT_EQ(element.GetTransform().LocalPosition(), c.end);
        EXPECT_EQ(world.GetTweens().ActiveCount(), 0);
    }
}

}  // namespace
