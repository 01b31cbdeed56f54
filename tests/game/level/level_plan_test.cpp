/*
 * Checks how ReadLevelPlan turns JSON text into a LevelPlan or refuses it, with no world loaded.
 * Accepted texts are read once and then queried, mainly through BandFor, while a LogCapture opened
 * before the read shows that no error line was written. Refused texts must give an empty optional
 * and exactly one error line. The cases go from a plan with three bands, through plans that leave
 * things out, to a table of faults paired with the messages they cause.
 */
#include "game/level/level_plan.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;

namespace {

// The bands start at levels 1, 3 and 6, and the gaps matter as much as the values: the first band
// has only its start, the last has no "doorPairSpacing", and its second gate row has no
// "afterDoorPair". The checks on defaults rely on these gaps, so filling one in takes its check
// away.
const char* kThreeBands = R"({
  "warm-up": {"fromLevel": 1},
  "first obstacles": {"fromLevel": 3, "runSpeed": 6.5, "doorPairSpacing": 10,
                      "patterns": [{"afterDoorPair": 2, "patterns": [4, 1, 4], "pick": 1}]},
  "gates": {"fromLevel": 6, "runSpeed": 7,
            "patterns": [{"afterDoorPair": 0, "patterns": [2]}],
            "gates": [{"afterDoorPair": 3, "row": [{"kind": "Multiple", "value": 2}, {"kind": "Sub", "value": 3}]},
                      {"row": [{"kind": "Divide", "value": 2}]}],
            "multiplierStrip": [1, 2, 3, 5], "rankBoardEvery": 5}
})";

// Compares the tuning with kDefaultLevelTuning and not with literal numbers, so retuning the
// defaults leaves the tests valid. All checks are EXPECTs, so one call reports each field that
// differs.
void ExpectPlain(const LevelBand& band) {
    EXPECT_EQ(band.tuning.runSpeed, kDefaultLevelTuning.runSpeed);
    EXPECT_EQ(band.tuning.doorPairSpacing, kDefaultLevelTuning.doorPairSpacing);
    EXPECT_TRUE(band.patterns.empty());
    EXPECT_TRUE(band.gates.empty());
    EXPECT_TRUE(band.multiplierStrip.empty());
    EXPECT_FALSE(band.ShowsRankBoardAfter(5));
}

TEST(LevelPlanTest, EachLevelNumberGetsTheLastBandStartingAtOrBeforeIt) {
    LogCapture log;
    const std::optional<LevelPlan> plan = ReadLevelPlan(kThreeBands);
    // The optional is dereferenced from here on, so a refused plan has to end the test at this
    // point.
    ASSERT_TRUE(plan);
    const struct {
        int level;
        const char* band;
    } cases[] = {{1, "warm-up"}, {2, "warm-up"}, {3, "first obstacles"}, {5, "first obstacles"}, {6, "gates"}, {400, "gates"}};
    // Level 5 has no band starting at it: the starts at or before it are 1 and 3, and the last of
    // these gives "first obstacles". Level 400 shows that the final band has no upper end.
    for (const auto& c : cases) EXPECT_EQ(plan->BandFor(c.level).name, c.band) << c.level;

    ExpectPlain(plan->BandFor(2));
    const LevelBand& obstacles = plan->BandFor(4);
    EXPECT_EQ(obstacles.tuning.runSpeed, 6.5f);
    EXPECT_EQ(obstacles.tuning.doorPairSpacing, 10.0f);
    ASSERT_EQ(obstacles.patterns.size(), 1u);
    EXPECT_EQ(obstacles.patterns[0].afterDoorPair, 2);
    // The band keeps the list as written, in order and with its repeated 4.
    EXPECT_EQ(obstacles.patterns[0].patterns, (std::vector<int32_t>{4, 1, 4}));
    EXPECT_EQ(obstacles.patterns[0].pick, 1);

    const LevelBand& gates = plan->BandFor(7);
    EXPECT_EQ(gates.tuning.runSpeed, 7.0f);
    // A field left out takes the default, whatever the band before it sets.
    EXPECT_EQ(gates.tuning.doorPairSpacing, kDefaultLevelTuning.doorPairSpacing);
    ASSERT_EQ(gates.gates.size(), 2u);
    EXPECT_EQ(gates.gates[0].afterDoorPair, 3);
    ASSERT_EQ(gates.gates[0].gates.size(), 2u);
    EXPECT_EQ(gates.gates[0].gates[0].kind, ChangeCountAction::Multiple);
    EXPECT_EQ(gates.gates[0].gates[1].kind, ChangeCountAction::Sub);
    EXPECT_EQ(gates.gates[0].gates[1].value, 3);
    // This row names no "afterDoorPair" in the text, which places it after the last pair and not
    // after pair 0.
    EXPECT_EQ(gates.gates[1].afterDoorPair, kAfterLastDoorPair);
    EXPECT_EQ(gates.gates[1].gates[0].kind, ChangeCountAction::Divide);
    EXPECT_EQ(gates.multiplierStrip, (std::vector<int32_t>{1, 2, 3, 5}));
    // The band's "rankBoardEvery" is 5: 10 is a multiple of it, 11 is not.
    EXPECT_TRUE(gates.ShowsRankBoardAfter(10));
    EXPECT_FALSE(gates.ShowsRankBoardAfter(11));

    // The lists of all bands, {4, 1, 4} and {2}, come back merged, ascending and without the
    // second 4. The "pick" of 1 narrows nothing here: each pattern that could be drawn is listed.
    EXPECT_EQ(plan->PatternIdxs(), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// An empty plan, a band that names nothing and the levels before the first band are the plain
// level: default tuning and nothing between the door pairs.
TEST(LevelPlanTest, WhatThePlanDoesNotNameIsThePlainLevel) {
    LogCapture log;
    const std::optional<LevelPlan> empty = ReadLevelPlan("{}");
    ASSERT_TRUE(empty);
    // An empty object is a valid plan without bands, unlike the empty optional that a refused text
    // gives.
    EXPECT_TRUE(empty->Bands().empty());
    ExpectPlain(empty->BandFor(1));
    ExpectPlain(empty->BandFor(30));

    const std::optional<LevelPlan> bare = ReadLevelPlan(R"({"calm": {"fromLevel": 1}})");
    ASSERT_TRUE(bare);
    ExpectPlain(bare->BandFor(9));

    const std::optional<LevelPlan> late = ReadLevelPlan(R"({"late": {"fromLevel": 4, "runSpeed": 9}})");
    ASSERT_TRUE(late);
    // Levels 3 and 4 lie on either side of the band's start, so a lookup that is off by one fails
    // one of these two checks.
    ExpectPlain(late->BandFor(3));
    EXPECT_EQ(late->BandFor(4).tuning.runSpeed, 9.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Some rows show rules that are easy to miss. Band starts must rise strictly in the order of the
// text, so a second 4 is refused. A "pick" may not exceed the patterns offered, as with 3 of 2.
// Entries are counted from 0, so the bad value in [1, 0] is entry 1.
TEST(LevelPlanTest, ABrokenPlanIsRefusedWithALineNamingTheTableTheBandAndTheFault) {
    const struct {
        const char* text;
        // How the logged line must begin. The first text is 23 characters long, so its fault at
        // column 24 lies just past the end.
        const char* error;
    } cases[] = {
        {R"({"a": {"fromLevel": 1},)", "Table LevelPlan: not valid JSON at line 1, column 24"},
        {R"([{"fromLevel": 1}])", "Table LevelPlan: the text is an array, not an object of records"},
        {R"({"a": 3})", R"(Table LevelPlan, record "a": the value is 3, not an object)"},
        {R"({"a": {"runSpeed": 7}})", R"(Table LevelPlan, record "a": it has no "fromLevel")"},
        {R"({"a": {"fromLevel": 0}})", R"(Table LevelPlan, record "a": field "fromLevel" is 0, below 1)"},
        {R"({"a": {"fromLevel": 1.5}})", R"(Table LevelPlan, record "a": field "fromLevel" is 1.5, not a 32-bit integer)"},
        {R"({"a": {"fromLevel": 4}, "b": {"fromLevel": 4}})",
         R"(Table LevelPlan, record "b": "fromLevel" 4 does not come after band "a"'s 4)"},
        {R"({"a": {"fromLevel": 1, "runSpeed": 0}})", R"(Table LevelPlan, record "a": field "runSpeed" is 0, not above 0)"},
        {R"({"a": {"fromLevel": 1, "doorPairSpacing": "8"}})",
         R"(Table LevelPlan, record "a": field "doorPairSpacing" is a string, not a number)"},
        {R"({"a": {"fromLevel": 1, "patterns": {"afterDoorPair": 1}}})",
         R"(Table LevelPlan, record "a": field "patterns" is an object, not an array)"},
        {R"({"a": {"fromLevel": 1, "patterns": [{"afterDoorPair": 1}]}})",
         R"(Table LevelPlan, record "a": "patterns" entry 0: it names no "patterns")"},
        {R"({"a": {"fromLevel": 1, "patterns": [{"patterns": []}]}})",
         R"(Table LevelPlan, record "a": "patterns" entry 0: its "patterns" are empty)"},
        {R"({"a": {"fromLevel": 1, "patterns": [{"patterns": [0]}, {"patterns": [1, -2]}]}})",
         R"(Table LevelPlan, record "a": "patterns" entry 1: field "patterns" is -2, below 0, entry 1)"},
        {R"({"a": {"fromLevel": 1, "patterns": [{"patterns": [0, 1], "pick": 3}]}})",
         R"(Table LevelPlan, record "a": "patterns" entry 0: it picks 3 of 2 patterns)"},
        {R"({"a": {"fromLevel": 1, "patterns": [{"afterDoorPair": -1, "patterns": [0]}]}})",
         R"(Table LevelPlan, record "a": "patterns" entry 0: field "afterDoorPair" is -1, below 0)"},
        {R"({"a": {"fromLevel": 1, "gates": [{"row": [{"kind": "Power", "value": 2}]}]}})",
         R"(Table LevelPlan, record "a": "gates" entry 0: "row" entry 0: "Power" is no gate kind (Multiple, Add, Sub or Divide))"},
        {R"({"a": {"fromLevel": 1, "gates": [{"row": [{"kind": "Divide", "value": 0}]}]}})",
         R"(Table LevelPlan, record "a": "gates" entry 0: "row" entry 0: field "value" is 0, below 1)"},
        {R"({"a": {"fromLevel": 1, "gates": [{"row": [{"kind": "Add"}]}]}})",
         R"(Table LevelPlan, record "a": "gates" entry 0: "row" entry 0: it has no "value")"},
        {R"({"a": {"fromLevel": 1, "gates": [{"row": []}]}})",
         R"(Table LevelPlan, record "a": "gates" entry 0: a row holds 1 to 3 gates, not 0)"},
        {R"({"a": {"fromLevel": 1, "gates": [{"row": [{"kind": "Add", "value": 1}, {"kind": "Add", "value": 1},
                                                      {"kind": "Add", "value": 1}, {"kind": "Add", "value": 1}]}]}})",
         R"(Table LevelPlan, record "a": "gates" entry 0: a row holds 1 to 3 gates, not 4)"},
        {R"({"a": {"fromLevel": 1, "multiplierStrip": [1, 0]}})",
         R"(Table LevelPlan, record "a": field "multiplierStrip" is 0, below 1, entry 1)"},
        {R"({"a": {"fromLevel": 1, "rankBoardEvery": -5}})",
         R"(Table LevelPlan, record "a": field "rankBoardEvery" is -5, below 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps earlier error lines out of the count below.
        LogCapture log;
        EXPECT_FALSE(ReadLevelPlan(c.text));
        // The next line reads the last entry, so there has to be one. A wrong count ends the whole
        // test, and the cases after it do not run.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const std::string& line = log.Entries().back().message;
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix test: the logged line may go on after the expected text.
        EXPECT_EQ(line.rfind(c.error, 0), 0u) << line;
    }
}

}  // namespace
