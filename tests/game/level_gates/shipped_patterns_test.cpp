/*
 * Loads the patterns that ship with the game and checks that they can be built, laid out and run
 * through. The numbers found on disk drive the tests, so a newly added pattern is covered without
 * a change here. Patterns are built through a manager component living in the test's world, while
 * the clear-way check works from the number alone. An error logged along the way fails the test
 * even if the results look right.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/level/map_pattern.h"
#include "game/level/pattern_check.h"
#include "game/level/map_pattern_mgr.h"
#include "game/level/pattern_type.h"
#include "game/scenes/gate_templates.h"
#include "game/scenes/main_game_scene.h"
#include "game/scenes/pattern_templates.h"
#include "game/ui/consts.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::GameObject;
using engine::LogLevel;

namespace {

// The shipped patterns are numbered from 0 without holes.
std::vector<int> ShippedPatternIdxs(engine::World& world) {
    std::vector<int> idxs;
    // Stops at the first number that does not resolve, so a pattern after a hole would go
    // untested.
    for (int idx = 0; world.GetResources().Resolve(fmt::format(fmt::runtime(Consts::Resource::MapPattern), idx)); ++idx)
        idxs.push_back(idx);
    return idxs;
}

class ShippedPatternsTest : public ::testing::Test {
protected:
    // Static, since it is called while the fixture's members are still being initialised.
    static engine::WorldConfig Config() {
        engine::WorldConfig config;
        config.assetsDir = COOKING_TEST_ASSETS;
        return config;
    }
    ShippedPatternsTest() : world(Config()) {
        RegisterPatternTemplates(world);
        mgr = &world.CreateGameObject("MapPatternMgr").AddComponent<MapPatternMgr>();
    }

    engine::World world;
    engine::LogCapture log;
    // Belongs to its game object in the world; the fixture only points to it.
    MapPatternMgr* mgr = nullptr;
};

// Every obstacle stands on the track, between the pattern's start and its end, so patterns
// laid end to end never overlap.
TEST_F(ShippedPatternsTest, EachPatternBuildsObstaclesOnTheTrackBeforeItsEnd) {
    const std::vector<int> idxs = ShippedPatternIdxs(world);
    // Without a minimum, a wrong assets folder would give an empty list and the loop would pass
    // unrun.
    ASSERT_GE(idxs.size(), 3u);
    for (int idx : idxs) {
        SCOPED_TRACE(idx);
        const MapPattern* pattern = mgr->CreatePatten(idx);
        ASSERT_NE(pattern, nullptr);
        ASSERT_NE(pattern->EndPos(), nullptr);
        const glm::vec3 end = pattern->EndPos()->GetTransform().LocalPosition();
        EXPECT_GT(end.z, 0.0f);
        EXPECT_EQ(end.x, 0.0f);
        int obstacles = 0;
        for (const PatternEditorData& unit : pattern->Datas()) {
            // The end marker is listed among the units too, but it stands at the end itself and
            // would fail the strict test below.
            if (unit.UnitName == "EndPos") continue;
            ASSERT_EQ(unit.UnitName, EnumHelper::Name(PatternType::Obstacle));
            ++obstacles;
            // Tests the unit's own position, not how far the obstacle reaches to either side.
            EXPECT_LE(std::abs(unit.Pos.x), kGateHalfWidth);
            EXPECT_GT(unit.Pos.z, 0.0f);
            EXPECT_LT(unit.Pos.z, end.z);
        }
        EXPECT_GT(obstacles, 0);
        // One child for each obstacle and one for the end.
        EXPECT_EQ(pattern->GetTransform().ChildCount(), obstacles + 1);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ShippedPatternsTest, AMapOfEveryPatternLaysThemAllInOrder) {
    const std::vector<int> idxs = ShippedPatternIdxs(world);
    GameObject& start = world.CreateGameObject("Start");
    mgr->CreateMap(idxs, start.GetTransform(), PatternExtendType::Extend_Z, 1000.0f, nullptr);
    // Fatal, so that the loop cannot index past the roots that were laid.
    ASSERT_EQ(mgr->PatternRoots().size(), idxs.size());
    for (size_t i = 0; i < idxs.size(); ++i)
        EXPECT_EQ(mgr->PatternRoots()[i]->Name(), "Pattern" + std::to_string(idxs[i]));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace

namespace {

// Every shipped pattern passes the level plan's check with the game's own track and chef.
TEST_F(ShippedPatternsTest, EveryShippedPatternLeavesTheChefAClearWay) {
    const std::vector<int> idxs = ShippedPatternIdxs(world);
    ASSERT_GE(idxs.size(), 8u);
    ClearPathRules rules;
    // The other rules keep their defaults.
    rules.trackHalfWidth = kTrackHalfWidth;
    for (int idx : idxs) EXPECT_TRUE(CheckMapPattern(idx, rules)) << idx;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
