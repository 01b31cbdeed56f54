/*
 * Checks the string and enum helpers against tables of inputs and expected results. The enum tests
 * work on a small signed enum whose names come from an EnumNames specialization, and list, lookup
 * and naming are all expected to agree with that table.
 */
#include "game/core/enum_helper.h"
#include "game/core/string_utility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct DecimalCase {
    float value;
    int digitNum;
    std::string text;
};

TEST(StringUtilityTest, ToDecimalPointPicksTheDecimalsAndRoundsHalfAwayFromZero) {
    // The digit count is held to 1 through 3, so 0 and -4 act as 1 and 7 acts as 3. The float
    // nearest 2.675 lies slightly below it, so rounding its exact binary value would give 2.67 and
    // not the expected 2.68. A negative value that rounds to zero loses its sign.
    const std::vector<DecimalCase> cases{
        {1.25f, 0, "1.3"},     {1.25f, 1, "1.3"},     {1.25f, -4, "1.3"},    {1.25f, 2, "1.25"},
        {1.25f, 3, "1.250"},   {1.25f, 7, "1.250"},   {2.675f, 2, "2.68"},   {-1.25f, 1, "-1.3"},
        {0.0f, 2, "0.00"},     {0.05f, 1, "0.1"},     {-0.04f, 1, "0.0"},    {999.96f, 0, "1000.0"},
        {1234567.0f, 2, "1234567.00"}, {0.0005f, 3, "0.001"}, {12.0f, 1, "12.0"},
    };
    for (const DecimalCase& c : cases)
        EXPECT_EQ(StringUtility::ToDecimalPoint(c.value, c.digitNum), c.text) << c.value << " / " << c.digitNum;
}

TEST(StringUtilityTest, SplitDropsEmptyPieces) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"ing_bun;ing_patty", {"ing_bun", "ing_patty"}},
        {";;", {}},
        {"", {}},
        {";a;;b;", {"a", "b"}},
        {"single", {"single"}},
        {" a ; b", {" a ", " b"}},
    };
    for (const auto& [input, pieces] : cases) EXPECT_EQ(StringUtility::SplitStringToList(input), pieces) << input;
}

enum class Fruit : int8_t { Pear = -1, Apple = 0, Plum = 5 };

}  // namespace

template <>
struct EnumNames<Fruit> {
    // Listed neither by value nor by name, so the ascending order expected below cannot come from
    // the table itself.
    static constexpr std::array<std::pair<Fruit, std::string_view>, 3> kEntries{{
        {Fruit::Plum, "Plum"},
        {Fruit::Pear, "Pear"},
        {Fruit::Apple, "Apple"},
    }};
};

namespace {

TEST(EnumHelperTest, ValuesInAscendingUnsignedOrder) {
    // -1 is the largest value when read as unsigned.
    const std::vector<Fruit> expected{Fruit::Apple, Fruit::Plum, Fruit::Pear};
    EXPECT_EQ(EnumHelper::ToList<Fruit>(), expected);
    const auto sequence = EnumHelper::ToEnumerable<Fruit>();
    EXPECT_EQ(std::vector<Fruit>(sequence.begin(), sequence.end()), expected);
}

TEST(EnumHelperTest, ToEnumIgnoresCaseAndReportsUnknownNames) {
    EXPECT_EQ(EnumHelper::ToEnum<Fruit>("plum"), Fruit::Plum);
    EXPECT_EQ(EnumHelper::ToEnum<Fruit>("PEAR"), Fruit::Pear);
    EXPECT_EQ(EnumHelper::ToEnum<Fruit>("Apple"), Fruit::Apple);
    EXPECT_FALSE(EnumHelper::ToEnum<Fruit>("Banana").has_value());
    // A prefix of a known name is no match; the whole name has to agree.
    EXPECT_FALSE(EnumHelper::ToEnum<Fruit>("Appl").has_value());
    EXPECT_EQ(EnumHelper::Name(Fruit::Plum), "Plum");
    // 3 lies between declared values but has no entry, so its name is empty.
    EXPECT_EQ(EnumHelper::Name(static_cast<Fruit>(3)), "");
}

}  // namespace
