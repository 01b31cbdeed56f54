#include "game/data/player_data_mgr.h"

#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"

#include "engine/core/prefs.h"
#include "engine/core/world.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

engine::Prefs& Store() { return engine::World::Current().GetPrefs(); }

void Announce(int eventName, const Kavo::Event::EventData& payload) {
    Kavo::Singleton<Kavo::Event::EventManager>::Instance().SendEvent(eventName, payload);
}

}  // namespace

int PlayerDataMgr::MapLevel() const { return Store().GetInt(PLAYER_MAP_LEVEL_KEY, 1); }

void PlayerDataMgr::SetMapLevel(int level) {
    Store().SetInt(PLAYER_MAP_LEVEL_KEY, level);
    Store().Save();
}

std::string PlayerDataMgr::Name() const { return Store().GetString(PLAYER_NAME_KEY, kDefaultName); }

bool PlayerDataMgr::HasName() const { return Store().HasKey(PLAYER_NAME_KEY); }

void PlayerDataMgr::SetName(const std::string& name) {
    Store().SetString(PLAYER_NAME_KEY, name);
    Store().Save();
    Announce(EGameEventTypes::ON_PLAYER_NAME_CHANGE, {});
}

int PlayerDataMgr::Coin() const {
    const int coin = Store().GetInt(PLAYER_COIN_KEY, 0);
    if (coin >= 0) return coin;
    Store().ReportBadValue(PLAYER_COIN_KEY, std::to_string(coin) + " coins is out of range");
    return 0;
}

void PlayerDataMgr::SetCoin(int coin) {
    // Clamped before both the write and the event: SetCoin(-5) stores 0 and announces 0.
    coin = std::max(coin, 0);
    Store().SetInt(PLAYER_COIN_KEY, coin);
    Store().Save();
    Announce(EGameEventTypes::ON_PLAYER_COIN_CHANGE, coin);
}

int PlayerDataMgr::CoinAfterGain(int coins) const {
    const int coin = Coin();  // at least 0, so only a gain can overflow
    // Compares with the room left, because coin + coins could itself overflow. With 2147483600
    // coins the room is 47, so a gain of 100 gives 2147483647.
    return coins > std::numeric_limits<int>::max() - coin ? std::numeric_limits<int>::max() : coin + coins;
}
