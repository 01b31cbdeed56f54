#pragma once
// StringUtility: number formatting for labels and the ";"-separated lists of the tables.

#include <string>
#include <string_view>
#include <vector>

struct StringUtility {
    // The value with 1 decimal for digitNum below 3 other than 2, 2 decimals for exactly 2 and
    // 3 decimals for 3 and above. The float reads as its 7 significant digits, then rounds half
    // away from zero (1.25 with one decimal is "1.3"); a result of zero carries no sign.
    static std::string ToDecimalPoint(float value, int digitNum);

    // The pieces between semicolons, empty pieces dropped.
    static std::vector<std::string> SplitStringToList(std::string_view value);
};
