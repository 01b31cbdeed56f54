#pragma once
// PlayerRankUnitData: one row of the rank board: the place, the name, and whether it is the
// player on this device.

#include <cstdint>
#include <string>

struct PlayerRankUnitData {
    int32_t Rank = 0;
    std::string Name;
    bool IsLocalPlayer = false;

    // {"Rank":..,"Name":..,"IsLocalPlayer":..}, members in that order.
    std::string ToString() const;
};
