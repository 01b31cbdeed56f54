#pragma once
// EGameEventTypes: the game's event ids on the bus. The payload of each:
//   ON_PLAYER_NAME_CHANGE                 none
//   ON_CLICK_RUNNER_END_UI_CONTINUE       none
//   ON_CLICK_RUNNER_START_UI_START        none
//   ON_FINISH_UI_CLICK_NEXT_BTN           bool: whether the level was won
//   ON_TAP_COMMON_START_UI                none
//   ON_COMMON_MONEY_ANIM_UNIT_FLY_FINISH  never sent
//   ON_PLAYER_COIN_CHANGE                 int: the new coin total
//   ON_MAIN_GAME_STATE_CHANGE             GameState: the state just entered
//   ON_PLAYER_GET_INTEGREDIENT            string: the ingredient key
//   ON_PLAYER_ENTER_FINISH_LINE           none

#include "game/core/enum_helper.h"

#include <array>
#include <string_view>
#include <utility>

struct EGameEventTypes {
    // Unscoped inside the struct, so an id reads EGameEventTypes::X and passes as the bus's int.
    enum Id : int {
        ON_PLAYER_NAME_CHANGE = 0,
        ON_CLICK_RUNNER_END_UI_CONTINUE = 1,
        ON_CLICK_RUNNER_START_UI_START = 2,
        ON_FINISH_UI_CLICK_NEXT_BTN = 3,
        ON_TAP_COMMON_START_UI = 4,
        ON_COMMON_MONEY_ANIM_UNIT_FLY_FINISH = 5,
        ON_PLAYER_COIN_CHANGE = 6,
        ON_MAIN_GAME_STATE_CHANGE = 7,
        ON_PLAYER_GET_INTEGREDIENT = 8,
        ON_PLAYER_ENTER_FINISH_LINE = 9,
    };
};

template <>
struct EnumNames<EGameEventTypes::Id> {
    using E = EGameEventTypes;
    static constexpr std::array<std::pair<E::Id, std::string_view>, 10> kEntries{{
        {E::ON_PLAYER_NAME_CHANGE, "ON_PLAYER_NAME_CHANGE"},
        {E::ON_CLICK_RUNNER_END_UI_CONTINUE, "ON_CLICK_RUNNER_END_UI_CONTINUE"},
        {E::ON_CLICK_RUNNER_START_UI_START, "ON_CLICK_RUNNER_START_UI_START"},
        {E::ON_FINISH_UI_CLICK_NEXT_BTN, "ON_FINISH_UI_CLICK_NEXT_BTN"},
        {E::ON_TAP_COMMON_START_UI, "ON_TAP_COMMON_START_UI"},
        {E::ON_COMMON_MONEY_ANIM_UNIT_FLY_FINISH, "ON_COMMON_MONEY_ANIM_UNIT_FLY_FINISH"},
        {E::ON_PLAYER_COIN_CHANGE, "ON_PLAYER_COIN_CHANGE"},
        {E::ON_MAIN_GAME_STATE_CHANGE, "ON_MAIN_GAME_STATE_CHANGE"},
        {E::ON_PLAYER_GET_INTEGREDIENT, "ON_PLAYER_GET_INTEGREDIENT"},
        {E::ON_PLAYER_ENTER_FINISH_LINE, "ON_PLAYER_ENTER_FINISH_LINE"},
    }};
};
