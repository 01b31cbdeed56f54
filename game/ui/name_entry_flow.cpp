/*
 * Opens the name entry in Start when no name is stored, and closes it on whichever of two events
 * comes first. Both handlers end in Close, which settles the name and, for the entry's own start
 * button, passes the start on to the start screen. The flag m_open and the reference m_entry
 * together say whether there is anything to close, so events that come with no entry open do
 * nothing.
 */
#include "game/ui/name_entry_flow.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/ui/common_start_ui.h"
#include "game/ui/consts.h"
#include "game/ui/runner_io_start_ui.h"
#include "game/ui/ui_mgr.h"

RunnerIOStartUI* NameEntryFlow::OpenEntry() const {
    RunnerIOStartUI* entry = m_entry.Get();
    return m_open && entry && entry->GetGameObject().ActiveSelf() ? entry : nullptr;
}

// The listeners are set up even when no entry will open; Close then returns at its guard.
void NameEntryFlow::Awake() {
    m_eventListener = std::make_unique<Kavo::Event::EventListener>();
    m_eventListener->ListenForEvent(EGameEventTypes::ON_CLICK_RUNNER_START_UI_START,
                                    [this](const Kavo::Event::EventData&) { Close(true); });
    m_eventListener->ListenForEvent(EGameEventTypes::ON_TAP_COMMON_START_UI,
                                    [this](const Kavo::Event::EventData&) { Close(false); });
}

void NameEntryFlow::Start() {
    if (Kavo::Singleton<PlayerDataMgr>::Instance().HasName()) return;
    engine::GameObject* entry = GetGameObject().GetWorld().Instantiate(m_entryTemplate, m_canvas.Get());
    if (!entry) return;  // the world has said why; the game plays on without a name
    m_entry = entry->GetComponent<RunnerIOStartUI>();
    // Stays false when the created object carries no RunnerIOStartUI, so Close leaves it alone.
    m_open = m_entry.Get() != nullptr;
}

void NameEntryFlow::OnDestroy() {
    if (m_eventListener) m_eventListener->Destroy();
    m_eventListener.reset();
}

void NameEntryFlow::Close(bool startRun) {
    RunnerIOStartUI* entry = m_entry.Get();
    if (!m_open || !entry) return;
    // Cleared before the calls below, so an event raised while closing cannot run Close a second
    // time.
    m_open = false;
    entry->OnChangeName();
    PlayerDataMgr& playerData = Kavo::Singleton<PlayerDataMgr>::Instance();
    // Looks circular, but it writes the name that Name() falls back on into the store, so that
    // HasName holds at the next start.
    if (!playerData.HasName()) playerData.SetName(playerData.Name());
    entry->Close();
    if (!startRun) return;
    UIMgr* ui = UIMgr::Instance();
    if (CommonStartUI* start = ui ? ui->GetUI<CommonStartUI>(Consts::UI::CommonStartUI) : nullptr;
        start && start->Actived())
        start->OnTap();
}
