// The level plan at work: the stored level number picks the band, and the band sets the run's
// speed, the door pairs' spacing and what stands between them.

#include "engine/core/game_object.h"
#include "game/data/player_data_mgr.h"
#include "game/level/final_result_scene.h"
#include "game/level/level_object.h"
#include "game/level/level_plan_mgr.h"
#include "game/level/map_pattern.h"
#include "tests/game/level/level_test_world.h"

#include <gtest/gtest.h>

#include <vector>

using namespace level_test;

namespace {

class LevelBandTest : public LevelWorldTest {
protected:
    // A level of the stored number under the plan (the services are set up by a first level).
    void LoadLevelNumber(int number, const char* planText) {
        LoadLevel();
        std::optional<LevelPlan> plan = ReadLevelPlan(planText);
        ASSERT_TRUE(plan);
        Kavo::Singleton<LevelPlanMgr>::Instance().SetPlan(std::move(*plan));
        Kavo::Singleton<PlayerDataMgr>::Instance().SetMapLevel(number);
        LoadLevel();
        Step();
    }
    static const LevelLayout& Layout() { return Game().m_levelObject->Layout(); }
    static float PatternEnd(const engine::GameObject& root) {
        return root.GetTransform().Position().z + root.GetComponent<MapPattern>()->EndPos()->GetTransform().LocalPosition().z;
    }
};

const char* kPlan = R"({
  "calm": {"fromLevel": 1},
  "busy": {"fromLevel": 3, "runSpeed": 7.5, "doorPairSpacing": 11,
           "patterns": [{"afterDoorPair": 1, "patterns": [0]}, {"afterDoorPair": 40, "patterns": [1, 3]}],
           "gates": [{"row": [{"kind": "Multiple", "value": 2}, {"kind": "Sub", "value": 1}]}]}
})";

TEST_F(LevelBandTest, ALevelBeforeTheBusyBandIsThePlainLevel) {
    LoadLevelNumber(2, kPlan);
    EXPECT_EQ(Game().LevelNumber(), 2);
    EXPECT_EQ(Player().m_speed, kDefaultLevelTuning.runSpeed);
    const LevelLayout& layout = Layout();
    EXPECT_TRUE(layout.patternRoots.empty());
    EXPECT_TRUE(layout.gateRows.empty());
    ASSERT_FALSE(layout.doorPairZ.empty());
    for (size_t i = 1; i < layout.doorPairZ.size(); ++i)
        EXPECT_FLOAT_EQ(layout.doorPairZ[i] - layout.doorPairZ[i - 1], kDefaultLevelTuning.doorPairSpacing);
    EXPECT_FLOAT_EQ(layout.stageZ - layout.doorPairZ.back(), kDefaultLevelTuning.doorPairSpacing);
}

// Pattern 0 between the first two pairs; after the last pair patterns 1 and 3 end to end (a
// place past the level's pairs is after the last), then the gate row, then the stage: each a
// spacing after what stands before it.
TEST_F(LevelBandTest, TheBandsPiecesStandAtTheirPlacesOneSpacingApart) {
    LoadLevelNumber(4, kPlan);
    EXPECT_EQ(Game().LevelNumber(), 4);
    EXPECT_EQ(Player().m_speed, 7.5f);
    EXPECT_EQ(Game().m_levelObject->m_doorDistance, 11.0f);
    const LevelLayout& layout = Layout();
    const std::vector<float>& doors = layout.doorPairZ;
    ASSERT_GE(doors.size(), 3u);
    ASSERT_EQ(layout.patternRoots.size(), 3u);
    const engine::GameObject& first = *layout.patternRoots[0];
    EXPECT_EQ(first.Name(), "Pattern0");
    EXPECT_FLOAT_EQ(first.GetTransform().Position().z, doors[0] + 11.0f);
    EXPECT_FLOAT_EQ(doors[1], PatternEnd(first) + 11.0f);
    for (size_t i = 2; i < doors.size(); ++i) EXPECT_FLOAT_EQ(doors[i] - doors[i - 1], 11.0f);

    const engine::GameObject& second = *layout.patternRoots[1];
    const engine::GameObject& third = *layout.patternRoots[2];
    EXPECT_EQ(second.Name(), "Pattern1");
    EXPECT_EQ(third.Name(), "Pattern3");
    EXPECT_FLOAT_EQ(second.GetTransform().Position().z, doors.back() + 11.0f);
    const float gap = third.GetTransform().Position().z - PatternEnd(second);
    EXPECT_GE(gap, 3.0f);
    EXPECT_LE(gap, 6.0f);

    ASSERT_EQ(layout.gateRows.size(), 1u);
    EXPECT_FLOAT_EQ(layout.gateRows[0].z, PatternEnd(third) + 11.0f);
    ASSERT_EQ(layout.gateRows[0].row.gates.size(), 2u);
    EXPECT_EQ(layout.gateRows[0].row.gates[1].kind, ChangeCountAction::Sub);
    EXPECT_FLOAT_EQ(layout.stageZ, layout.gateRows[0].z + 11.0f);
    EXPECT_FLOAT_EQ(Game().m_finalResultScene->GetTransform().Position().z, layout.stageZ);
}

}  // namespace
