#pragma once
// PlayerDataMgr: the player's stored progress (map level, name, coin total) in the engine's
// preference store. Nothing is cached: every read goes to the store, and every write stores
// the value, saves the store and then, for the name and the coins, announces the change.

#include "engine/core/component.h"

#include <string>

class PlayerDataMgr : public engine::Component {
public:
    // 1 when never stored.
    int MapLevel() const;
    void SetMapLevel(int level);

    // Stands for the player's name when none is stored, or where the stored one cannot be drawn.
    static constexpr const char* kDefaultName = "You";

    // The player's name, kDefaultName when never stored. Hides the scene object name of Object.
    std::string Name() const;
    // Sends ON_PLAYER_NAME_CHANGE without payload after saving.
    void SetName(const std::string& name);
    // Whether a name was ever stored: the first start asks for one.
    bool HasName() const;

    // 0 when never stored; a stored value that is not a whole number of at least 0 reads as 0
    // and is reported by the store (a warning, the file kept aside).
    int Coin() const;
    // Below 0 stores 0. Sends ON_PLAYER_COIN_CHANGE with the new total after saving.
    void SetCoin(int coin);
    // The stored total plus the coins, stopping at the int maximum.
    int CoinAfterGain(int coins) const;
    // Stores CoinAfterGain(coins) as SetCoin does.
    void AddCoin(int coins) { SetCoin(CoinAfterGain(coins)); }

private:
    static constexpr const char* PLAYER_MAP_LEVEL_KEY = "PLAYER_MAP_LEVEL_KEY";
    static constexpr const char* PLAYER_NAME_KEY = "PLAYER_NAME_KEY";
    static constexpr const char* PLAYER_COIN_KEY = "PLAYER_COIN_KEY";
};
