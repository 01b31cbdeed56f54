/*
 * Fills the name tag at start and again on each name-change event, reading name and flag afresh
 * from the singletons.
 */
#include "game/ui/chef_name_tag.h"

#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/ui/player_name_ui.h"
#include "game/ui/rivals_mgr.h"

void ChefNameTag::Start() {
    m_eventListener = std::make_unique<Kavo::Event::EventListener>();
    m_eventListener->ListenForEvent(EGameEventTypes::ON_PLAYER_NAME_CHANGE,
                                    [this](const Kavo::Event::EventData&) { Show(); });
    Show();
}

void ChefNameTag::OnDestroy() {
    // The callback captures this, so listening must end with the component; the listener is null
    // if Start never ran.
    if (m_eventListener) m_eventListener->Destroy();
    m_eventListener.reset();
}

void ChefNameTag::Show() {
    if (!m_tag) return;
    m_tag->Init(Kavo::Singleton<PlayerDataMgr>::Instance().Name(), Kavo::Singleton<RivalsMgr>::Instance().PlayerFlag());
}
