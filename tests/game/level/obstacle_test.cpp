// The chef running into an obstacle of a map pattern.

#include "engine/core/game_object.h"
#include "game/level/chef_stumble.h"
#include "game/level/ingredient_item.h"
#include "game/level/obstacle.h"
#include "game/level/pattern_type.h"
#include "tests/game/level/level_test_world.h"

#include <gtest/gtest.h>

#include <string>

using namespace level_test;

namespace {

class ObstacleTest : public LevelWorldTest {
protected:
    ObstacleTest() {
        LoadLevel();
        Step();
    }
    Obstacle& PlaceObstacle(const std::string& kind, float z) {
        engine::GameObject* unit = world->Instantiate(std::string(EnumHelper::Name(PatternType::Obstacle)));
        auto& obstacle = *unit->GetComponent<Obstacle>();
        obstacle.InitPackData(kind);
        unit->GetTransform().SetPosition({0.0f, 0.0f, z});
        return obstacle;
    }
    static ChefStumble& Stumble() { return *Player().GetGameObject().GetComponent<ChefStumble>(); }
    static float ChefZ() { return Player().GetTransform().Position().z; }
};

// Each kind knocks the top ingredient off once: it tumbles away and is gone, the chef slows
// and runs on at its speed; the dish keeps what is left.
TEST_F(ObstacleTest, RunningIntoAnObstacleKnocksTheTopIngredientOffOnce) {
    TapStart();
    for (const char* key : {"ing_tomato", "ing_lettuce", "ing_carrot", "ing_cucumber"}) Player().AddIngredient(key);
    const float speed = Player().m_speed;
    int hits = 0;
    for (const char* kind : {"Counter", "RollingPin", "Spill"}) {
        SCOPED_TRACE(kind);
        const Obstacle& obstacle = PlaceObstacle(kind, ChefZ() + 3.0f);
        EXPECT_EQ(obstacle.PackData(), kind);
        const engine::Ref<IngredientItem> top = Player().CarryIngredients.back();
        while (!obstacle.WasHit() && ChefZ() < obstacle.GetTransform().Position().z + 2.0f) Step();
        ASSERT_TRUE(obstacle.WasHit());
        ++hits;
        EXPECT_EQ(Stumble().ObstaclesHit(), hits);
        EXPECT_EQ(static_cast<int>(Player().CarryIngredients.size()), 4 - hits);
        Step(6);
        EXPECT_LT(Player().m_speed, speed);  // stumbling
        ASSERT_TRUE(top);
        EXPECT_EQ(top->GetTransform().Parent(), nullptr);  // off the tray, tumbling
        Step(60);
        EXPECT_FALSE(top);
        EXPECT_EQ(Player().m_speed, speed);
        EXPECT_EQ(Stumble().ObstaclesHit(), hits);  // once per obstacle
    }
    EXPECT_EQ(Player().GetCarryIngredientIds(), std::vector<std::string>{"ing_tomato"});
}

// A pan slides from side to side about its place; a kind the settings do not name is a
// counter, with an error line.
TEST_F(ObstacleTest, APanSlidesAboutItsPlaceAndAnUnknownKindIsACounter) {
    Obstacle& pan = PlaceObstacle("pan", 40.0f);
    pan.GetTransform().SetLocalPosition({1.0f, 0.0f, 40.0f});
    float least = 1.0f;
    float most = 1.0f;
    for (int i = 0; i < 150; ++i) {
        Step();
        least = std::min(least, pan.GetTransform().LocalPosition().x);
        most = std::max(most, pan.GetTransform().LocalPosition().x);
    }
    const float sweep = ShapeOf(ObstacleKind::Pan).sweep;
    EXPECT_NEAR(least, 1.0f - sweep, 0.02f);
    EXPECT_NEAR(most, 1.0f + sweep, 0.02f);

    engine::LogCapture log;
    EXPECT_EQ(PlaceObstacle("Anvil", 50.0f).Kind(), ObstacleKind::Counter);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no this obstacle = Anvil can build; it is a counter"));
}

}  // namespace
