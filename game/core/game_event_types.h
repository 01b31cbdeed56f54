#pragma once
// EGameEventTypes: the game's event ids on the bus. Each event is declared once, in the list
// below, with its id and its payload; the enum and the name table both follow from it.

#include "game/core/enum_helper.h"

#include <array>
#include <string_view>
#include <utility>

// EVENT(name, id)                                           payload
#define COOKING_GAME_EVENTS(EVENT)                                                                  \
    EVENT(ON_PLAYER_NAME_CHANGE, 0)                        /* none */                               \
    EVENT(ON_CLICK_RUNNER_END_UI_CONTINUE, 1)              /* none */                               \
    EVENT(ON_CLICK_RUNNER_START_UI_START, 2)               /* none */                               \
    EVENT(ON_FINISH_UI_CLICK_NEXT_BTN, 3)                  /* bool: whether the level was won */    \
    EVENT(ON_TAP_COMMON_START_UI, 4)                       /* none */                               \
    EVENT(ON_COMMON_MONEY_ANIM_UNIT_FLY_FINISH, 5)         /* never sent */                         \
    EVENT(ON_PLAYER_COIN_CHANGE, 6)                        /* int: the new coin total */            \
    EVENT(ON_MAIN_GAME_STATE_CHANGE, 7)                    /* GameState: the state just entered */  \
    EVENT(ON_PLAYER_GET_INTEGREDIENT, 8)                   /* string: the ingredient key */         \
    EVENT(ON_PLAYER_ENTER_FINISH_LINE, 9)                  /* none */                               \
    EVENT(ON_PLAYER_HIT_OBSTACLE, 10)                      /* none */

struct EGameEventTypes {
    // Unscoped inside the struct, so an id reads EGameEventTypes::X and passes as the bus's int.
    enum Id : int {
#define COOKING_EVENT_ID(name, id) name = id,
        COOKING_GAME_EVENTS(COOKING_EVENT_ID)
#undef COOKING_EVENT_ID
    };
};

template <>
struct EnumNames<EGameEventTypes::Id> {
    using E = EGameEventTypes;
    static constexpr auto kEntries = std::to_array<std::pair<E::Id, std::string_view>>({
#define COOKING_EVENT_ENTRY(name, id) {E::name, #name},
        COOKING_GAME_EVENTS(COOKING_EVENT_ENTRY)
#undef COOKING_EVENT_ENTRY
    });
};
