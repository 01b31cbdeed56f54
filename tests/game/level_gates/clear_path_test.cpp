// The way through a map pattern, and the check that refuses a pattern without one.

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/level/clear_path.h"
#include "game/level/pattern_check.h"
#include "game/ui/consts.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using engine::LogLevel;

namespace {

constexpr ClearPathRules kRules{};
// The distance kept between the runner's middle and an obstacle or the track's edge.
constexpr float kClearance = kRules.runnerRadius + kRules.margin;

// Whether the runner's middle at x keeps its clearance from every obstacle that spans z.
bool Clear(const std::vector<Footprint>& obstacles, float x, float z) {
    // Grows each footprint by the clearance on all four sides and tests the middle as a point. The
    // comparisons are strict, so standing exactly at the clearance counts as clear.
    for (const Footprint& f : obstacles)
        if (z > f.minZ - kClearance && z < f.maxZ + kClearance && x > f.minX - kClearance && x < f.maxX + kClearance)
            return false;
    // The track's edges are drawn in by the same clearance.
    return std::abs(x) <= kRules.trackHalfWidth - kClearance;
}

TEST(ClearPathTest, TheWayHoldsItsClearanceThroughEveryRowAndSlidesNoFasterThanTheSlope) {
    // A footprint is written as minX, maxX, minZ, maxZ.
    const struct {
        const char* name;
        std::vector<Footprint> obstacles;
    } cases[] = {
        {"a gap in the middle", {{-4.0f, -0.8f, 2.0f, 2.6f}, {0.8f, 4.0f, 2.0f, 2.6f}}},
        {"a slalom", {{-5.0f, 1.0f, 2.0f, 2.5f}, {-1.0f, 5.0f, 10.0f, 10.5f}, {-5.0f, 1.0f, 18.0f, 18.5f}}},
        {"two obstacles side by side make one row", {{-5.0f, -1.0f, 2.0f, 3.0f}, {1.0f, 5.0f, 2.5f, 3.5f}}},
        {"nothing at all", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float blockedAt = 0.0f;
        const auto path = FindClearPath(c.obstacles, kRules, blockedAt);
        // Checks only that a way was found. An open track may give a way without rows, and then
        // the loop below does nothing.
        ASSERT_TRUE(path);
        for (size_t i = 0; i < path->size(); ++i) {
            const PathRow& row = (*path)[i];
            // Samples the row every 0.05 along z, at the one x the row holds throughout.
            for (float z = row.fromZ; z <= row.toZ; z += 0.05f) EXPECT_TRUE(Clear(c.obstacles, row.x, z)) << z;
            if (i == 0) continue;
            const PathRow& before = (*path)[i - 1];
            // Sliding happens between rows: the sideways shift may be at most the slope times the
            // distance from the end of one row to the start of the next. The small term allows for
            // rounding.
            EXPECT_LE(std::abs(row.x - before.x), kRules.slope * (row.fromZ - before.toZ) + 1e-4f);
        }
    }
}

TEST(ClearPathTest, ObstaclesThatLeaveNoWayBlockTheTrackWhereTheWayEnds) {
    // The expected z is the near side of the row that cannot be passed, less the clearance. In the
    // tight slalom the first row can be passed, so the block is reported at the second, at 4 and
    // not at 2.
    const struct {
        const char* name;
        std::vector<Footprint> obstacles;
        float blockedAt;
    } cases[] = {
        {"a wall across", {{-5.0f, 5.0f, 3.0f, 3.5f}}, 3.0f - kClearance},
        {"a gap narrower than the chef", {{-5.0f, -0.3f, 2.0f, 2.5f}, {0.3f, 5.0f, 2.0f, 2.5f}}, 2.0f - kClearance},
        // Left then right, too close to slide across between them.
        {"a slalom too tight", {{-5.0f, 1.0f, 2.0f, 2.5f}, {-1.0f, 5.0f, 4.0f, 4.5f}}, 4.0f - kClearance},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float blockedAt = 0.0f;
        EXPECT_FALSE(FindClearPath(c.obstacles, kRules, blockedAt));
        EXPECT_FLOAT_EQ(blockedAt, c.blockedAt);
    }
}

// A turned obstacle takes the ground of its turned box, a pan its whole sweep.
TEST(ClearPathTest, FootprintsFollowTheKindTheTurnAndTheSweep) {
    std::vector<PatternEditorData> units(4);
    units[0] = {"Obstacle", {1.0f, 0.0f, 2.0f}, {0.0f, 90.0f, 0.0f}, "Counter"};
    // The kind is given in lower case and must still be recognised as a pan.
    units[1] = {"Obstacle", {0.0f, 0.0f, 5.0f}, {}, "pan"};
    units[2] = {"EndPos", {0.0f, 0.0f, 8.0f}, {}, ""};
    units[3] = {"Obstacle", {0.0f, 0.0f, 1.0f}, {}, "Anvil"};
    std::string problem;
    // Leaves out the unknown kind in the last unit. The EndPos unit is accepted but takes no
    // ground, so three units give two footprints.
    const auto footprints = FootprintsOf(std::span(units).first(3), problem);
    ASSERT_TRUE(footprints);
    ASSERT_EQ(footprints->size(), 2u);
    EXPECT_NEAR((*footprints)[0].minX, 0.7f, 1e-5f);  // the counter's 0.6 depth now across
    // The counter's width runs along z after the quarter turn: half of 1.6 added to z 2 gives 2.8.
    EXPECT_NEAR((*footprints)[0].maxZ, 2.8f, 1e-5f);
    EXPECT_NEAR((*footprints)[1].minX, -1.65f, 1e-5f);  // 1.3 wide, sliding 1 to each side
    EXPECT_NEAR((*footprints)[1].maxX, 1.65f, 1e-5f);
    // One unknown kind fails the whole list, though the units before it are valid, and the problem
    // names its index.
    EXPECT_FALSE(FootprintsOf(units, problem));
    EXPECT_EQ(problem, "unit 3: \"Anvil\" names no obstacle (Counter, RollingPin, Spill or Pan)");
}

class PatternCheckTest : public ::testing::Test {
protected:
    // Config reads folder, so folder must stay declared before world: members are initialised in
    // order of declaration, not in the order written here.
    PatternCheckTest() : world(Config()) {}
    engine::WorldConfig Config() {
        engine::WorldConfig config;
        config.assetsDir = folder;
        std::filesystem::create_directories(folder / "MapPattern");
        return config;
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the check reads it.
    void Write(int idx, const char* text) { std::ofstream(folder / fmt::format("MapPattern/Pattern{0}.json", idx)) << text; }
    // Runs before the members are destroyed, so the files go while the world still exists.
    ~PatternCheckTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "cooking_pattern_check";
    engine::World world;
    engine::LogCapture log;
};

TEST_F(PatternCheckTest, APatternThatBlocksEveryWayOrCannotBeBuiltIsRefusedByName) {
    // A row's index is also its pattern number, so the number in each expected message must follow
    // the row's place in the table.
    const struct {
        const char* text;  // nullptr: no file
        const char* error;
    } cases[] = {
        {nullptr, "Map pattern MapPattern/Pattern0: the resource is missing or cannot be read"},
        {"{}", "Map pattern MapPattern/Pattern1: the text is an object, not an array of units"},
        {R"([{"UnitName": "Obstacle"}])", "Map pattern MapPattern/Pattern2: it has no EndPos unit"},
        {R"([{"UnitName": "Obstacle", "PackData": "Anvil"}, {"UnitName": "EndPos", "Pos": {"z": 4}}])",
         "Map pattern MapPattern/Pattern3: unit 0: \"Anvil\" names no obstacle (Counter, RollingPin, Spill or Pan)"},
        {R"([{"UnitName": "Obstacle", "Pos": {"x": -3, "z": 2}, "PackData": "RollingPin"},
             {"UnitName": "Obstacle", "Pos": {"x": 0, "z": 2}, "PackData": "RollingPin"},
             {"UnitName": "Obstacle", "Pos": {"x": 3, "z": 2}, "PackData": "RollingPin"},
             {"UnitName": "EndPos", "Pos": {"z": 4}}])",
         "Map pattern MapPattern/Pattern4: it blocks every way through at z 1.1"},
    };
    for (int idx = 0; idx < static_cast<int>(std::size(cases)); ++idx) {
        SCOPED_TRACE(idx);
        // The first row writes nothing, which makes its pattern a missing resource.
        if (cases[idx].text) Write(idx, cases[idx].text);
        // Each row expects exactly one error, so those of earlier rows must go first.
        log.Clear();
        EXPECT_FALSE(CheckMapPattern(idx, kRules));
        // Fatal, because the next line reads the last entry and an empty log has none.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Entries().back().message, cases[idx].error);
    }
}

}  // namespace
