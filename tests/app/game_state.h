#pragma once
// Whether the running game is in the given state.

#include "game/level/main_game_mgr.h"

inline bool InState(GameState state) {
    const MainGameMgr* game = MainGameMgr::Instance();
    return game && game->State() == state;
}
