#include "game/core/string_utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int DecimalsFor(int digitNum) {
    if (digitNum == 2) return 2;
    return digitNum < 3 ? 1 : 3;
}

// Adds one to a string of decimal digits, growing it on a carry out of the first digit.
void IncrementDigits(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

// |value| at 7 significant digits, rounded half away from zero to the given decimals, as
// the integer digits of |value| * 10^decimals.
std::string ScaledDigits(float value, int decimals) {
    const std::string scientific = fmt::format("{:.6e}", std::fabs(value));  // d.dddddde+XX
    const std::string mantissa = fmt::format("{}{}", scientific[0], std::string_view(scientific).substr(2, 6));
    const int exponent = std::atoi(scientific.c_str() + 9);
    // The mantissa's digits with the decimal point after the first (exponent + 1) of them.
    const int pointAt = exponent + 1;
    const std::string padded = std::string(static_cast<size_t>(std::max(0, -pointAt)), '0') + mantissa +
                               std::string(static_cast<size_t>(std::max(0, pointAt + decimals - 7)), '0');
    const size_t keep = static_cast<size_t>(std::max(0, pointAt) + decimals);
    std::string kept = keep > 0 ? padded.substr(0, keep) : std::string(1, '0');
    const bool roundUp = keep < padded.size() && padded[keep] >= '5';
    if (roundUp) IncrementDigits(kept);
    return kept;
}

}  // namespace

std::string StringUtility::ToDecimalPoint(float value, int digitNum) {
    const int decimals = DecimalsFor(digitNum);
    if (!std::isfinite(value)) return fmt::format("{}", value);
    std::string digits = ScaledDigits(value, decimals);
    if (digits.size() <= static_cast<size_t>(decimals))
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    const size_t point = digits.size() - static_cast<size_t>(decimals);
    const std::string_view text(digits);
    return fmt::format("{}{}.{}", value < 0 && !zero ? "-" : "", text.substr(0, point), text.substr(point));
}

std::vector<std::string> StringUtility::SplitStringToList(std::string_view value) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= value.size()) {
        const size_t end = std::min(value.find(';', start), value.size());
        if (end > start) pieces.emplace_back(value.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}
