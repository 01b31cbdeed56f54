/*
 * Polls the level state every frame and switches the button only when the wanted visibility
 * differs from the current one.
 */
#include "game/ui/pause_button.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/level/main_game_mgr.h"
#include "game/ui/pause_ui.h"

void PauseButton::OnClick() { PauseUI::PauseGame(); }

void PauseButton::Update() {
    if (!m_button) return;
    const MainGameMgr* game = MainGameMgr::Instance();
    const bool shown = game && game->State() == GameState::Play && !GetGameObject().GetWorld().GamePaused();
    if (m_button->ActiveSelf() != shown) m_button->SetActive(shown);
}
