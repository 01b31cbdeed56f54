/*
 * Ties the pause window to the world's game pause: showing it stops time, and resuming or
 * destroying it while shown starts time again. The controls label is reread after each choice
 * rather than remembered here.
 */
#include "game/ui/pause_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/level/control_settings.h"
#include "game/level/player_controller.h"
#include "game/ui/consts.h"
#include "game/ui/ui_mgr.h"

namespace {

// A live player's control type wins; the stored setting answers only when there is no player.
PlayerControlType CurrentControls() {
    const PlayerController* player = PlayerController::Instance();
    return player ? player->m_controlType : ControlSettings::Stored(PlayerControlType::SlideMove);
}

}  // namespace

void PauseUI::PauseGame() {
    UIMgr* ui = UIMgr::Instance();
    PauseUI* window = ui ? ui->ShowUI<PauseUI>(Consts::UI::PauseUI) : nullptr;
    // Time stops only once the window exists, otherwise nothing would be on screen to resume from.
    if (!window) return;
    window->ShowControls();
    window->GetGameObject().GetWorld().SetGamePaused(true);
}

void PauseUI::OnClickResume() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(Consts::UI::PauseUI);
    GetGameObject().GetWorld().SetGamePaused(false);
}

void PauseUI::OnClickControls() {
    // Slide gives Drag and Drag gives Slide; Stick also gives Drag, so this button never leads
    // back to Stick.
    ControlSettings::Choose(CurrentControls() == PlayerControlType::DragMove ? PlayerControlType::SlideMove
                                                                            : PlayerControlType::DragMove);
    ShowControls();
}

void PauseUI::OnDestroy() {
    if (Actived()) GetGameObject().GetWorld().SetGamePaused(false);
}

void PauseUI::ShowControls() {
    if (!m_controlsTxt) return;
    switch (CurrentControls()) {
        case PlayerControlType::SlideMove: m_controlsTxt->SetText(SLIDE_TEXT); break;
        case PlayerControlType::DragMove: m_controlsTxt->SetText(DRAG_TEXT); break;
        case PlayerControlType::JoyStick: m_controlsTxt->SetText(STICK_TEXT); break;
    }
}
