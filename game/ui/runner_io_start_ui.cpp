/*
 * Carries the player's name between the stored player data and the input field, and ends the panel
 * with an event followed by a fade or an immediate switch-off.
 */
#include "game/ui/runner_io_start_ui.h"

#include "engine/core/compose_accents.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/fx/group_fade.h"

#include <string>

using Kavo::Singleton;

void RunnerIOStartUI::Awake() { m_nameInput->SetText(Singleton<PlayerDataMgr>::Instance().Name()); }

void RunnerIOStartUI::OnChangeName() {
    PlayerDataMgr& playerData = Singleton<PlayerDataMgr>::Instance();
    // Kept composed, so a name typed with separate accents is the same name as one typed whole.
    const std::string typed = engine::ComposeAccents(m_nameInput->GetText());
    // An edit that leaves the name unchanged stores nothing, so no name change is announced for
    // it.
    if (playerData.Name() != typed) playerData.SetName(typed);
}

void RunnerIOStartUI::OnClickStart() {
    Singleton<Kavo::Event::EventManager>::Instance().SendEvent(EGameEventTypes::ON_CLICK_RUNNER_START_UI_START);
    Close();
}

void RunnerIOStartUI::Close() {
    engine::CanvasGroup* group = m_group.Get();
    // Without a group, with a zero time or on an inactive object there is nothing to fade, so the
    // panel is switched off at once.
    if (group && m_fadeTime > 0.0f && GetGameObject().ActiveInHierarchy())
        FadeOutGroup(*group, m_fadeTime);
    else
        GetGameObject().SetActive(false);
}
