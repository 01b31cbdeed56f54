/*
 * Checks what a loaded level puts on the track and what its triggers report. Level building is
 * tested by laying recipes again and comparing the doors before and after; door contents by
 * calling Init repeatedly on one existing door. The trigger tests call OnTriggerEnter directly
 * with a chosen collider, so no physics contact is needed, and read the resulting events from an
 * EventRecorder that has to exist before the call.
 */
#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/cooking/food_manager.h"
#include "game/level/binary_door.h"
#include "game/level/final_result_scene.h"
#include "game/level/finish_line.h"
#include "game/level/ingredient_item.h"
#include "game/level/level_object.h"
#include "game/level/level_tuning.h"
#include "tests/game/level/level_test_world.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace level_test;

namespace {

class TrackLayoutTest : public LevelWorldTest {
protected:
    TrackLayoutTest() {
        LoadLevel();
        // LoadLevel leaves the level's objects unstarted; one frame starts them, so each test
        // begins with doors on the track.
        Step();
    }

    static std::vector<std::string> Ingredients(const std::string& recipe) {
        return Kavo::Singleton<FoodManager>::Instance().GetIngredientsByRecipeID(recipe);
    }
    static bool Has(const std::vector<std::string>& keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    // Returns a snapshot of non-owning pointers, ordered by address and not by place on the track.
    // Two snapshots can be compared to find doors that were added.
    std::set<BinaryDoor*> Doors() const {
        const auto found = world->FindObjectsOfType<BinaryDoor>();
        return {found.begin(), found.end()};
    }
    static engine::Collider& Runner() { return *Player().m_characterController; }
};

TEST_F(TrackLayoutTest, EveryIngredientGetsOnePairOneSpacingApartAndTheStageStandsOneSpacingBehind) {
    LevelObject& level = *Game().m_levelObject;
    const float start = level.m_initPos->Position().z;
    for (const std::string& recipe : Game().m_allLevelRecipeTypes) {
        SCOPED_TRACE(recipe);
        const std::vector<std::string> keys = Ingredients(recipe);
        // Taken anew for each recipe, so doors from the level itself or from an earlier recipe are
        // not counted as new.
        const std::set<BinaryDoor*> before = Doors();
        level.CreatevLevel(recipe);
        std::vector<std::pair<float, std::string>> laid;  // z offset, the right ingredient
        for (BinaryDoor* door : Doors()) {
            if (before.contains(door)) continue;
            // Only one side belongs to the recipe. If neither did, the right-hand ID would be
            // recorded and the comparison of offered ingredients below would fail.
            const std::string& left = door->m_leftItem->IngredientID;
            laid.emplace_back(door->GetTransform().Position().z - start,
                              Has(keys, left) ? left : door->m_rightItem->IngredientID);
            // The loop runs over its own snapshot, so destroying a door here does not disturb it.
            engine::Destroy(&door->GetGameObject());
        }
        // The doors came in address order; sorting by the z offset puts them in track order for
        // the spacing check.
        std::sort(laid.begin(), laid.end());
        ASSERT_EQ(laid.size(), keys.size());
        std::multiset<std::string> offered;
        for (size_t i = 0; i < laid.size(); ++i) {
            // With three ingredients and a spacing of s, the pairs stand at 0, s and 2s, and the
            // stage checked below at 3s.
            EXPECT_FLOAT_EQ(laid[i].first, kDefaultLevelTuning.doorPairSpacing * static_cast<float>(i));
            offered.insert(laid[i].second);
        }
        // Compared as multisets because the order of the pairs is free, while an ingredient listed
        // twice must also be offered twice.
        EXPECT_EQ(offered, std::multiset<std::string>(keys.begin(), keys.end()));
        EXPECT_FLOAT_EQ(Game().m_finalResultScene->GetTransform().Position().z - start,
                        kDefaultLevelTuning.doorPairSpacing * static_cast<float>(keys.size()));
    }

    // A recipe without ingredients lays no pair, and the stage lands at zero spacings, which is
    // the start itself.
    const std::set<BinaryDoor*> before = Doors();
    level.CreatevLevel("rec_unknown");
    EXPECT_EQ(Doors(), before);
    EXPECT_FLOAT_EQ(Game().m_finalResultScene->GetTransform().Position().z, start);
}

// Both modes over every ingredient of every recipe type: the right ingredient stands left and right
// about equally often; the wrong one is another recipe's and wears the other colour unless the
// mode disguises it.
TEST_F(TrackLayoutTest, APairOffersTheRightIngredientOnEitherSideAndAWrongOneFromAnotherRecipe) {
    BinaryDoor& door = **Doors().begin();
    for (const bool disguised : {false, true}) {
        SCOPED_TRACE(disguised);
        // Has to be set before Init, which is what dresses the two items.
        Game().RandomDishMode = disguised;
        int left = 0;
        int doors = 0;
        for (int round = 0; round < 10; ++round)
            for (const std::string& recipe : Game().m_allLevelRecipeTypes)
                for (const std::string& key : Ingredients(recipe)) {
                    // Draws both sides of the same door again, so the sample grows without adding
                    // doors to the track.
                    door.Init(recipe, key);
                    ++doors;
                    const bool rightOnLeft = door.m_leftItem->IngredientID == key;
                    left += rightOnLeft;
                    const IngredientItem& right = rightOnLeft ? *door.m_leftItem : *door.m_rightItem;
                    const IngredientItem& wrong = rightOnLeft ? *door.m_rightItem : *door.m_leftItem;
                    // If the key stood on neither side, "right" would refer to the right-hand item
                    // with some other ID, and this stops the test before the checks below mislead.
                    ASSERT_EQ(right.IngredientID, key);
                    EXPECT_FALSE(wrong.IngredientID.empty()) << recipe;
                    EXPECT_FALSE(Has(Ingredients(recipe), wrong.IngredientID)) << recipe << " " << wrong.IngredientID;
                    EXPECT_EQ(right.m_bgImage->Color(), right.m_normalBgColor);
                    EXPECT_EQ(wrong.m_bgImage->Color(), disguised ? wrong.m_normalBgColor : wrong.m_otherBgColor);
                }
        // For 400 doors this allows from 176 to 224 on the left. The draws are seeded, so the
        // share does not vary from run to run.
        EXPECT_NEAR(static_cast<double>(left) / doors, 0.5, 0.06) << left << " of " << doors;
    }
    // If the two colours were equal, the colour checks above would pass whatever the mode did.
    ASSERT_NE(door.m_leftItem->m_normalBgColor, door.m_leftItem->m_otherBgColor);
}

TEST_F(TrackLayoutTest, OnlyTheRunnerTakesATrackPickupAndACarriedCopyNeverReports) {
    EventRecorder taken(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT);
    BinaryDoor& door = **Doors().begin();
    IngredientItem& pickup = *door.m_leftItem;
    // The other pickup of the pair serves as a collider that is not the runner's.
    engine::Collider& bystander = *door.m_rightItem->GetGameObject().GetComponent<engine::Collider>();
    pickup.OnTriggerEnter(bystander);
    EXPECT_TRUE(taken.payloads.empty());
    EXPECT_FALSE(pickup.GetGameObject().IsDestroyPending());

    pickup.OnTriggerEnter(Runner());
    ASSERT_EQ(taken.payloads.size(), 1u);
    EXPECT_EQ(std::get<std::string>(taken.payloads[0]), pickup.IngredientID);
    // Destruction is only pending at this point, which is why the pickup's ID can still be read
    // after it was taken.
    EXPECT_TRUE(pickup.GetGameObject().IsDestroyPending());
    EXPECT_FALSE(door.m_rightItem->GetGameObject().IsDestroyPending());

    // The taken pickup is not used after this frame; what the chef carries is a separate item.
    Step();
    ASSERT_EQ(Player().CarryIngredients.size(), 1u);
    IngredientItem& carried = *Player().CarryIngredients[0];
    // Even the runner's own collider sets off nothing on a carried item: the count stays at 1 and
    // the item stays on the stack.
    carried.OnTriggerEnter(Runner());
    EXPECT_EQ(taken.payloads.size(), 1u);
    EXPECT_FALSE(carried.GetGameObject().IsDestroyPending());
}

TEST_F(TrackLayoutTest, TheFinishLineReportsEveryEntryOfTheRunnerOnly) {
    EventRecorder arrivals(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE);
    FinishLine& line = *world->FindObjectOfType<FinishLine>();
    // The line's own collider stands for anything that is not the runner.
    line.OnTriggerEnter(*line.GetGameObject().GetComponent<engine::Collider>());
    EXPECT_TRUE(arrivals.payloads.empty());
    line.OnTriggerEnter(Runner());
    line.OnTriggerEnter(Runner());
    // The line keeps no memory of an earlier arrival, so a listener that must act once has to see
    // to that itself.
    EXPECT_EQ(arrivals.payloads.size(), 2u);
}

}  // namespace
