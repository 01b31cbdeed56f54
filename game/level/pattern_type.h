#pragma once
// PatternType: the unit names of a map pattern that are built from object templates (the
// template path is the name). PatternExtendType: the axis along which patterns are laid.

#include "game/core/enum_helper.h"

#include <array>
#include <string_view>
#include <utility>

enum class PatternType : int {
    Obstacle = 0,
};

enum class PatternExtendType : int {
    Extend_X = 0,
    Extend_Y = 1,
    Extend_Z = 2,
};

template <>
struct EnumNames<PatternType> {
    static constexpr std::array<std::pair<PatternType, std::string_view>, 1> kEntries{{
        {PatternType::Obstacle, "Obstacle"},
    }};
};
