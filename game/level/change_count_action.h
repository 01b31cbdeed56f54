#pragma once
// ChangeCountAction: what a count gate does to the countable objects passing through it.

#include "game/core/enum_helper.h"

#include <array>
#include <string_view>
#include <utility>

enum class ChangeCountAction : int {
    Multiple = 0,
    Add = 1,
    Sub = 2,
    Divide = 3,  // shows its label only
};

template <>
struct EnumNames<ChangeCountAction> {
    static constexpr std::array<std::pair<ChangeCountAction, std::string_view>, 4> kEntries{{
        {ChangeCountAction::Multiple, "Multiple"},
        {ChangeCountAction::Add, "Add"},
        {ChangeCountAction::Sub, "Sub"},
        {ChangeCountAction::Divide, "Divide"},
    }};
};
