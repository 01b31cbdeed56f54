/*
 * Builds the pause window and the HUD button that goes with it. The window is a full-screen root
 * with a dim first and the panel after it, so the panel draws on top. Clicks go to methods of
 * PauseUI, while the sound switch brings its own component and handler.
 */
#include "game/scenes/pause_ui_builder.h"

#include "game/scenes/sound_toggle_builder.h"
#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/pause_button.h"
#include "game/ui/pause_ui.h"

#include <glm/glm.hpp>

using engine::GameObject;
using engine::World;
using namespace ui_builders;

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
// From centre to centre, counted down from the title at 300: Resume lands at 110, the sound switch
// at -80 and the controls button at -270.
constexpr float kButtonGap = 190.0f;
}  // namespace

GameObject& BuildPauseUI(World& world) {
    GameObject& root = Stretched(world, "PauseUI", nullptr);
    auto& pause = AddWindow<PauseUI>(root, true);
    // The dim takes every tap that misses the buttons, so none reaches the HUD beneath.
    AddImage(Stretched(world, "Dim", &root), kShade).SetRaycastTarget(true);
    GameObject& panel = Element(world, "Panel", &root, {0, 0}, {640, 860});
    AddImage(panel, kPanel, 48.0f);
    AddLabel(Element(world, "Title", &panel, {0, 300}, {560, 110}), "Paused", 84, kInk);

    GameObject& resume = Element(world, "ResumeBtn", &panel, {0, 300 - kButtonGap}, kButtonSize);
    BindClick(AddButton(world, resume, "Resume"), pause, &PauseUI::OnClickResume);
    AddSoundToggle(world, panel, {0, 300 - 2 * kButtonGap}, kButtonSize, kCentre);
    GameObject& controls = Element(world, "ControlsBtn", &panel, {0, 300 - 3 * kButtonGap}, kButtonSize);
    BindClick(AddButton(world, controls, PauseUI::SLIDE_TEXT), pause, &PauseUI::OnClickControls);
    // Has to follow AddButton, which makes the caption looked up here.
    pause.m_controlsTxt = controls.GetComponentInChildren<engine::Text>(true);
    return root;
}

void AddPauseButton(World& world, GameObject& hud) {
    GameObject& holder = Element(world, "PauseButton", &hud, {110, -110}, {120, 120}, kTopLeft);
    GameObject& button = Element(world, "Button", &holder, {0, 0}, {120, 120});
    // The component sits on the holder and not on the button, so hiding the button leaves the
    // component's own object active.
    auto& pauseButton = holder.AddComponent<PauseButton>();
    BindClick(AddButton(world, button, "II"), pauseButton, &PauseButton::OnClick);
    pauseButton.m_button = &button;
    button.SetActive(false);
}
