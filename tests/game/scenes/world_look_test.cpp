// What a player sees of a level, headless: every thing on the track has its meshes where the
// player needs them, showing what the game set on it.

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/cooking/food_manager.h"
#include "game/fx/pop_in_look.h"
#include "game/level/binary_door.h"
#include "game/level/final_result_scene.h"
#include "game/level/finish_line.h"
#include "game/level/ingredient_item.h"
#include "game/level/judge.h"
#include "game/scenes/level_templates.h"
#include "game/scenes/main_game_scene.h"
#include "game/scenes/palette.h"
#include "game/ui/atlas_mgr.h"
#include "tests/game/level/level_test_world.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace level_test;

namespace {

// The first descendant of `at` with this name, nearest first.
const engine::Transform* FindDescendant(const engine::Transform& at, std::string_view name) {
    if (const engine::Transform* child = at.Find(name)) return child;
    for (const engine::Transform* child : at.Children())
        if (const engine::Transform* found = FindDescendant(*child, name)) return found;
    return nullptr;
}

// The renderer on the named descendant of `object`.
const engine::MeshRenderer& MeshOf(const engine::GameObject& object, std::string_view name) {
    const engine::Transform* part = FindDescendant(object.GetTransform(), name);
    if (!part) {
        ADD_FAILURE() << "no part " << name << " under " << object.Name();
        part = &object.GetTransform();
    }
    const auto* renderer = part->GetGameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) ADD_FAILURE() << "no renderer on " << name;
    return *renderer;
}

struct Span {
    float bottom;
    float top;
};

// The world heights a box or cylinder mesh covers (their unit heights are 1 and 2).
Span HeightOf(const engine::MeshRenderer& renderer) {
    const engine::Transform& at = renderer.GetTransform();
    const float half = at.LossyScale().y * (renderer.Mesh() == engine::PrimitiveMesh::Cylinder ? 1.0f : 0.5f);
    return {at.Position().y - half, at.Position().y + half};
}

// A new tile on the tray pops in over PopInLook::kTime, 60 frames a second.
constexpr int kPopInFrames = static_cast<int>(PopInLook::kTime * 60.0f + 0.5f);

const engine::Sprite* IconOf(const std::string& ingredient) {
    return AtlasMgr::Instance()->IngredientIconAtlas.GetSprite(ingredient);
}

class WorldLookTest : public LevelWorldTest {
protected:
    WorldLookTest() {
        LoadLevel();
        Step();
    }

    static std::vector<std::string> Recipe() {
        return Kavo::Singleton<FoodManager>::Instance().GetIngredientsByRecipeID(Game().LevelRecipeType());
    }
};

TEST_F(WorldLookTest, EachDoorSideShowsItsIngredientOnACardMintWhenRightAndTomatoWhenWrong) {
    const std::vector<std::string> recipe = Recipe();
    const auto doors = world->FindObjectsOfType<BinaryDoor>();
    ASSERT_EQ(doors.size(), recipe.size());
    for (const BinaryDoor* door : doors) {
        const float doorX = door->GetTransform().Position().x;
        const std::vector<std::pair<const IngredientItem*, float>> sides{{door->m_leftItem.Get(), -kDoorHalfWidth},
                                                                         {door->m_rightItem.Get(), kDoorHalfWidth}};
        std::vector<const engine::Sprite*> icons;
        for (const auto& [item, x] : sides) {
            SCOPED_TRACE(item->IngredientID);
            const engine::GameObject& pickup = item->GetGameObject();
            const engine::MeshRenderer& icon = MeshOf(pickup, "CardIcon");
            ASSERT_NE(IconOf(item->IngredientID), nullptr);
            EXPECT_EQ(icon.GetMaterial().sprite, IconOf(item->IngredientID));
            EXPECT_TRUE(icon.IsActiveAndEnabled());
            icons.push_back(icon.GetMaterial().sprite);

            const bool right = std::find(recipe.begin(), recipe.end(), item->IngredientID) != recipe.end();
            const engine::MeshRenderer& face = MeshOf(pickup, "CardFace");
            EXPECT_EQ(face.GetMaterial().baseColor, right ? palette::kMint : palette::kTomato);
            // Upright in its side of the frame, above the track, clear of the posts and walls.
            const glm::vec3 centre = face.GetTransform().Position();
            const glm::vec3 size = face.GetTransform().LossyScale();
            EXPECT_FLOAT_EQ(centre.x, doorX + x);
            EXPECT_GT(centre.y - size.y / 2, 0.2f);
            EXPECT_LT(size.x / 2 + 0.1f, kDoorHalfWidth);
            // The icon lies on the card's face, towards the runner, and the name in front of both:
            // the face hides what is behind it.
            EXPECT_LT(icon.GetTransform().Position().z, centre.z);
            EXPECT_LT(item->m_ingredientName->GetTransform().Position().z, icon.GetTransform().Position().z);
            EXPECT_NE(pickup.GetComponent<engine::BlobShadow>(), nullptr);
        }
        EXPECT_NE(icons[0], icons[1]);
    }
}

TEST_F(WorldLookTest, TheStackGrowsOneTileAPickupEachRestingOnTheOneBelowOnTheTray) {
    TapStart();
    const std::vector<std::string> recipe = Recipe();
    const engine::GameObject& chef = Player().GetGameObject();
    const float trayTop = HeightOf(MeshOf(chef, "Tray")).top;
    for (size_t carried = 1; carried <= 3; ++carried) {
        SCOPED_TRACE(carried);
        Send(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, recipe[carried - 1]);
        Step(kPopInFrames);
        const auto& stack = Player().CarryIngredients;
        ASSERT_EQ(stack.size(), carried);
        float below = trayTop;
        for (size_t i = 0; i < stack.size(); ++i) {
            SCOPED_TRACE(i);
            const engine::GameObject& item = stack[i]->GetGameObject();
            const Span tile = HeightOf(MeshOf(item, "Tile"));
            EXPECT_NEAR(tile.bottom, below, 0.05f);
            EXPECT_GE(tile.bottom, below - 0.001f);
            below = tile.top;
            const engine::MeshRenderer& icon = MeshOf(item, "TileIcon");
            EXPECT_EQ(icon.GetMaterial().sprite, IconOf(recipe[i]));
            EXPECT_TRUE(icon.IsActiveAndEnabled());
            EXPECT_EQ(item.GetComponent<engine::BlobShadow>(), nullptr);  // one shadow: the chef's
        }
    }
}

// Only the look of the tile pops in: the carried item (and its trigger) keeps its size, and the
// tiles already on the tray stay as they are.
TEST_F(WorldLookTest, EachNewTileOnTheTrayPopsInFromNothingToExactlyItsSize) {
    TapStart();
    const std::vector<std::string> recipe = Recipe();
    const auto lookOf = [](const engine::Ref<IngredientItem>& item) -> const engine::Transform& {
        return *item->GetTransform().Find("TileLook");
    };
    for (size_t carried = 1; carried <= 2; ++carried) {
        SCOPED_TRACE(carried);
        Send(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, recipe[carried - 1]);
        const auto& stack = Player().CarryIngredients;
        ASSERT_EQ(stack.size(), carried);
        const engine::Transform& look = lookOf(stack.back());
        EXPECT_EQ(look.LocalScale(), glm::vec3(0.0f));
        float largest = 0.0f;
        for (int frame = 1; frame <= kPopInFrames; ++frame) {
            Step();
            EXPECT_GT(look.LocalScale().x, 0.0f);
            largest = std::max(largest, look.LocalScale().x);
            EXPECT_EQ(stack.back()->GetTransform().LocalScale(), glm::vec3(1.0f));
            for (size_t below = 0; below + 1 < carried; ++below)
                EXPECT_EQ(lookOf(stack[below]).LocalScale(), glm::vec3(1.0f));
        }
        EXPECT_GT(largest, 1.0f);  // a little past its size before it settles
        EXPECT_EQ(look.LocalScale(), glm::vec3(1.0f));
    }
}

TEST_F(WorldLookTest, TheResultServesTheDishPictureOnThePlateOnTheCounterBeforeTheJudge) {
    const FinalResultScene& stage = *Game().m_finalResultScene;
    const engine::GameObject& plate = *stage.m_foodRoot;
    const engine::MeshRenderer& picture = MeshOf(plate, "DishPicture");
    EXPECT_FALSE(picture.IsActiveAndEnabled());

    TapStart();
    for (const std::string& key : Recipe()) Send(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, key);
    Send(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE);
    Step(40);  // the plate is served after 0.5 s

    ASSERT_TRUE(plate.ActiveInHierarchy());
    const engine::Sprite* dish = Kavo::Singleton<FoodManager>::Instance().GetDishImg(stage.ResultDish());
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(picture.GetMaterial().sprite, dish);
    EXPECT_TRUE(picture.IsActiveAndEnabled());
    EXPECT_TRUE(picture.FacesCamera());

    const engine::GameObject& counter = stage.GetTransform().Find("Table")->GetGameObject();
    const Span counterTop = HeightOf(MeshOf(counter, "Cap"));
    const Span plateSpan = HeightOf(MeshOf(plate, "Plate"));
    EXPECT_NEAR(plateSpan.bottom, counterTop.top, 0.01f);
    // The picture stands on the plate.
    EXPECT_NEAR(picture.GetTransform().Position().y - picture.GetTransform().LossyScale().y / 2, plateSpan.top, 0.05f);
    EXPECT_GT(stage.m_judge->GetTransform().Position().z, plate.GetTransform().Position().z);
    EXPECT_NE(stage.m_judge->GetComponent<engine::BlobShadow>(), nullptr);
    EXPECT_NE(plate.GetComponent<engine::BlobShadow>(), nullptr);

    // The finish line's checker strip spans the track.
    const auto lines = world->FindObjectsOfType<FinishLine>();
    ASSERT_EQ(lines.size(), 1u);
    const engine::MeshRenderer& strip = MeshOf(lines[0]->GetGameObject(), "Strip");
    EXPECT_FLOAT_EQ(strip.GetTransform().LossyScale().x, 2 * kTrackHalfWidth);
    EXPECT_NE(strip.GetMaterial().sprite, nullptr);
}

}  // namespace

namespace {

// Every gate template: a see-through panel filling its trigger, teal when it grows the group
// and coral when it shrinks it, with its label above the panel.
TEST_F(WorldLookTest, EachGateIsASeeThroughPanelOverItsTriggerWithItsLabelAbove) {
    const std::vector<std::pair<std::string, glm::vec4>> gates{
        {"Gate/Multiple2", palette::kWin}, {"Gate/Multiple3", palette::kWin}, {"Gate/Add5", palette::kWin},
        {"Gate/Add10", palette::kWin},     {"Gate/Sub3", palette::kLose},     {"Gate/Sub5", palette::kLose},
        {"Gate/Divide2", palette::kLose}};
    for (const auto& [path, color] : gates) {
        SCOPED_TRACE(path);
        const engine::GameObject* gate = world->Instantiate(path);
        ASSERT_NE(gate, nullptr);
        const engine::MeshRenderer& panel = MeshOf(*gate, "Panel");
        const glm::vec4 drawn = panel.GetMaterial().baseColor;
        EXPECT_EQ(glm::vec3(drawn), glm::vec3(color));
        EXPECT_LT(drawn.w, 0.6f);
        const auto* trigger = gate->GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_GE(panel.GetTransform().LossyScale().x, trigger->Size().x);
        const Span span = HeightOf(panel);
        EXPECT_LE(span.bottom, 0.0f);
        EXPECT_GE(span.top, trigger->Size().y);
        EXPECT_GT(gate->GetTransform().Find("Board")->Position().y, span.top);
    }
}

}  // namespace

namespace {

// A door's frame (its posts and bar, not its pickups) stands whole until the runner reaches it
// and is gone once the runner is through, so that the bar never sweeps over the runner and the
// stack in the follow camera's view.
TEST_F(WorldLookTest, EachDoorFrameFadesAwayAsTheRunnerPassesThroughIt) {
    TapStart();
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const auto depthOf = [&](const engine::MeshRenderer& part) {
        const engine::Transform& view = camera->GetTransform();
        return glm::dot(part.GetTransform().Position() - view.Position(), view.Forward());
    };
    std::vector<BinaryDoor*> doors = world->FindObjectsOfType<BinaryDoor>();
    std::sort(doors.begin(), doors.end(), [](const BinaryDoor* a, const BinaryDoor* b) {
        return a->GetTransform().Position().z < b->GetTransform().Position().z;
    });
    ASSERT_GE(doors.size(), 2u);
    for (const BinaryDoor* door : {doors[0], doors[1]}) {
        const float doorZ = door->GetTransform().Position().z;
        // Every mesh of the door but its pickups'.
        std::vector<const engine::MeshRenderer*> frame;
        for (const engine::Transform* child : door->GetTransform().Children())
            if (!child->GetGameObject().GetComponent<IngredientItem>())
                for (const engine::MeshRenderer* part : child->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>())
                    frame.push_back(part);
        ASSERT_EQ(frame.size(), 8u);  // three posts and the bar, each with its rim
        for (const auto& [runnerPast, whole] : {std::pair{-1.0f, true}, std::pair{0.3f, false}}) {
            SCOPED_TRACE(runnerPast);
            while (Player().GetTransform().Position().z < doorZ + runnerPast) Step();
            for (const engine::MeshRenderer* part : frame) {
                SCOPED_TRACE(part->GetGameObject().Name());
                const engine::Material& look = part->GetMaterial();
                if (whole)
                    EXPECT_GE(depthOf(*part), look.fadeFrom);
                else
                    EXPECT_LE(depthOf(*part), look.fadeTo);
            }
        }
    }
}

}  // namespace

namespace {

// Once the camera has settled on the result: the judge with its emoji, the plate and the dish
// picture all stand inside the view, clear of its edges, and the runner that stopped at the
// finish line is out of it.
TEST_F(WorldLookTest, TheResultShotHoldsTheJudgeItsEmojiAndTheDishButNotTheRunner) {
    TapStart();
    for (int frame = 0; frame < 60 * 30 && Game().State() != GameState::Finish; ++frame) Step();
    ASSERT_EQ(Game().State(), GameState::Finish);
    Step(150);  // the camera's move to the result, the dish served
    const engine::Camera& camera = *engine::Camera::Main();
    const glm::vec2 screen(camera.PixelWidth(), camera.PixelHeight());
    const auto inView = [&](const glm::vec3& place, float margin) {
        const glm::vec3 at = camera.WorldToScreenPoint(place);
        return at.z > 0.0f && at.x > margin * screen.x && at.x < (1.0f - margin) * screen.x &&
               at.y > margin * screen.y && at.y < (1.0f - margin) * screen.y;
    };
    const FinalResultScene& stage = *Game().m_finalResultScene;
    const engine::Transform& judge = stage.m_judge->GetTransform();
    // Its feet, both arms and its hat.
    for (const glm::vec3 part : {glm::vec3(0, 0.3f, 0), glm::vec3(-0.55f, 1.2f, 0), glm::vec3(0.55f, 1.2f, 0),
                                 glm::vec3(0, 2.2f, 0)})
        EXPECT_TRUE(inView(judge.Position() + part, 0.05f)) << part.x << ", " << part.y;
    int shownEmoji = 0;
    for (const auto& entry : stage.m_judge->m_emojiDicts) {
        if (!entry.second->ActiveInHierarchy()) continue;
        ++shownEmoji;
        EXPECT_TRUE(inView(entry.second->GetTransform().Position(), 0.1f));
    }
    EXPECT_EQ(shownEmoji, 1);
    const engine::MeshRenderer& picture = MeshOf(*stage.m_foodRoot, "DishPicture");
    ASSERT_TRUE(picture.IsActiveAndEnabled());
    EXPECT_TRUE(inView(picture.GetTransform().Position(), 0.15f));
    EXPECT_TRUE(inView(stage.m_foodRoot->GetTransform().Position(), 0.15f));
    const glm::vec3 runner = Player().GetTransform().Position();
    for (const float height : {0.0f, 1.0f, 2.2f}) EXPECT_FALSE(inView(runner + glm::vec3(0, height, 0), 0.0f)) << height;
}

}  // namespace
