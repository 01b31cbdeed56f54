#include "game/ui/player_rank_unit_data.h"

#include <nlohmann/json.hpp>

std::string PlayerRankUnitData::ToString() const {
    nlohmann::ordered_json json;
    json["Rank"] = Rank;
    json["Name"] = Name;
    json["IsLocalPlayer"] = IsLocalPlayer;
    // A name cut inside a UTF-8 sequence is written with replacement characters, not thrown on.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
