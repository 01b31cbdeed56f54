// Key moments of a seeded level played by the perfect bot, drawn for real as the window draws
// them (SDL's offscreen driver, Mesa's software GL) and found by the game's own state; the
// frames between them are stepped without drawing. Each moment's picture is kept in the build
// folder's key-moments/ for a person to look at. The checks are facts of regions and contrasts
// that hold for any reasonable look: what a thing covers is told by drawing the same frame
// again with it hidden.

#include "app/autoplay_bot.h"
#include "engine/input/input.h"
#include "engine/render/camera_brain.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_encoder.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/cooking/food_manager.h"
#include "game/core/singleton.h"
#include "game/level/binary_door.h"
#include "game/level/final_result_scene.h"
#include "game/level/ingredient_item.h"
#include "game/level/judge.h"
#include "game/level/kavo_logo.h"
#include "game/level/level_object.h"
#include "game/level/loading_transition_mgr.h"
#include "game/level/player_controller.h"
#include "game/fx/look_flight.h"
#include "game/fx/pickup_feedback.h"
#include "game/level/right_pickup.h"
#include "game/ui/common_money_anim_ui.h"
#include "game/ui/common_money_anim_unit.h"
#include "game/ui/common_start_ui.h"
#include "game/ui/consts.h"
#include "game/ui/finish_ui.h"
#include "game/ui/main_hud.h"
#include "game/ui/ui_mgr.h"
#include "tests/app/drawn_session_fixture.h"
#include "tests/app/game_state.h"
#include "tests/support/frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kPixels = kWidth * kHeight;
// Far more frames than a level takes: a moment not reached by then is missing.
constexpr int kFrameBudget = 3000;

// The pixels a thing covers in a frame: those that change when it is hidden.
struct Footprint {
    int pixels = 0;
    // Their bounding box, in pixels from the bottom left.
    int left = kWidth, bottom = kHeight, right = -1, top = -1;
    // The mean of each covered pixel's largest channel change, 0..1: how it stands out.
    float contrast = 0.0f;
    glm::vec3 meanColour{0.0f};
    std::vector<bool> covers = std::vector<bool>(kPixels);  // row by row from the bottom

    bool Covers(int x, int y) const { return covers[static_cast<size_t>(y * kWidth + x)]; }

    int Width() const { return right - left + 1; }
    int Height() const { return top - bottom + 1; }
    glm::vec2 Centre() const { return {(left + right) / 2.0f, (bottom + top) / 2.0f}; }
    // Wholly on the screen, clear of its edges: nothing of it is cut off.
    bool ClearOfTheEdges() const {
        return pixels > 0 && left > 0 && bottom > 0 && right < kWidth - 1 && top < kHeight - 1;
    }
};

float Luminance(const engine::Color32& pixel) {
    return (0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b) / 255.0f;
}

float MeanLuminance(const engine::Texture2D& picture) {
    double sum = 0.0;
    for (const engine::Color32& pixel : picture.Pixels32()) sum += Luminance(pixel);
    return static_cast<float>(sum / static_cast<double>(picture.Pixels32().size()));
}

// Every mesh and UI graphic drawn under the objects.
std::vector<engine::Component*> DrawnParts(const std::vector<const GameObject*>& roots) {
    std::vector<engine::Component*> parts;
    for (const GameObject* root : roots) {
        for (engine::MeshRenderer* mesh : root->GetComponentsInChildren<engine::MeshRenderer>())
            if (mesh->Component::Enabled()) parts.push_back(mesh);
        for (engine::Graphic* graphic : root->GetComponentsInChildren<engine::Graphic>())
            if (graphic->Enabled()) parts.push_back(graphic);
    }
    return parts;
}

// The meshes of the object that show the picture.
std::vector<engine::Component*> MeshesShowing(const GameObject& root, const engine::Sprite* picture) {
    std::vector<engine::Component*> meshes;
    for (engine::MeshRenderer* mesh : root.GetComponentsInChildren<engine::MeshRenderer>())
        if (mesh->Component::Enabled() && picture && mesh->GetMaterial().sprite == picture) meshes.push_back(mesh);
    return meshes;
}

// The meshes of the object's parts of that name.
std::vector<engine::Component*> MeshesNamed(const GameObject& root, const std::string& name) {
    std::vector<engine::Component*> meshes;
    for (engine::MeshRenderer* mesh : root.GetComponentsInChildren<engine::MeshRenderer>())
        if (mesh->Component::Enabled() && mesh->GetGameObject().Name() == name) meshes.push_back(mesh);
    return meshes;
}

// The mean luminance of the picture in the middle half of the footprint's box, clear of its
// blended rim.
float MiddleLuminance(const engine::Texture2D& picture, const Footprint& box) {
    double sum = 0.0;
    int pixels = 0;
    for (int y = box.bottom + box.Height() / 4; y <= box.top - box.Height() / 4; ++y)
        for (int x = box.left + box.Width() / 4; x <= box.right - box.Width() / 4; ++x, ++pixels)
            sum += Luminance(picture.GetPixel32(x, y));
    return static_cast<float>(sum / std::max(pixels, 1));
}

FinishUI* ShownFinishWindow() {
    UIMgr* ui = UIMgr::Instance();
    FinishUI* finish = ui ? ui->GetUI<FinishUI>(Consts::UI::FinishUI) : nullptr;
    return finish && finish->Actived() ? finish : nullptr;
}

class KeyMomentsTest : public DrawnSessionFixture {
protected:
    void SetUp() override {
        StartDrawnSession(kWidth, kHeight);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(viewport.width, kWidth);
        ASSERT_EQ(viewport.height, kHeight);
    }

    // Steps undrawn frames, the bot playing unless held, until `reached` says so.
    void StepUntil(const std::function<bool()>& reached, const char* moment) {
        for (int frame = 0; frame < kFrameBudget; ++frame) {
            if (reached()) return;
            if (!holdBot) bot.BeforeFrame(World());
            ASSERT_TRUE(session->StepFrame(World().Config().deltaTime)) << "the run ended before " << moment;
        }
        FAIL() << moment << " was not reached within " << kFrameBudget << " frames";
    }

    // Steps until the finish window shows the level's whole reward, the bot held there.
    FinishUI* StepUntilTheFinishWindowHasCounted() {
        FinishUI* finish = nullptr;
        StepUntil([&] {
            finish = ShownFinishWindow();
            holdBot = finish != nullptr;
            return finish && finish->m_coinTxt->GetText() ==
                                 std::to_string(MainGameMgr::Instance()->m_finalResultScene->RewardCoins());
        }, "the finish window's count");
        return finish;
    }

    // Draws the frame as the window does and keeps it as key-moments/<name>.png.
    const engine::Texture2D& Draw(const std::string& name) {
        renderer->RenderFrame(World(), viewport);
        drawn.emplace(renderer->ReadViewport());
        const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "key-moments";
        fs::create_directories(folder);
        const std::vector<uint8_t> png = engine::EncodePng(kWidth, kHeight, drawn->Pixels32(), false);
        std::ofstream(folder / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return *drawn;
    }

    // Draws the last frame again with the parts hidden; what changed is what they cover.
    Footprint Covered(const std::vector<engine::Component*>& parts) {
        for (engine::Component* part : parts) part->SetEnabled(false);
        renderer->RenderFrame(World(), viewport);
        const engine::Texture2D without = renderer->ReadViewport();
        for (engine::Component* part : parts) part->SetEnabled(true);

        Footprint footprint;
        double contrast = 0.0;
        glm::dvec3 colour(0.0);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const engine::Color32 shown = drawn->GetPixel32(x, y);
                const engine::Color32 behind = without.GetPixel32(x, y);
                const int change = std::max({std::abs(shown.r - behind.r), std::abs(shown.g - behind.g),
                                             std::abs(shown.b - behind.b)});
                if (change <= kChanged) continue;
                ++footprint.pixels;
                footprint.covers[static_cast<size_t>(y * kWidth + x)] = true;
                footprint.left = std::min(footprint.left, x);
                footprint.right = std::max(footprint.right, x);
                footprint.bottom = std::min(footprint.bottom, y);
                footprint.top = std::max(footprint.top, y);
                contrast += change / 255.0;
                colour += glm::dvec3(shown.r, shown.g, shown.b) / 255.0;
            }
        if (footprint.pixels > 0) {
            footprint.contrast = static_cast<float>(contrast / footprint.pixels);
            footprint.meanColour = glm::vec3(colour / static_cast<double>(footprint.pixels));
        }
        return footprint;
    }
    Footprint Covered(const std::vector<const GameObject*>& roots) { return Covered(DrawnParts(roots)); }

    // The last frame drawn again with the parts hidden.
    engine::Texture2D Without(const std::vector<engine::Component*>& parts) {
        for (engine::Component* part : parts) part->SetEnabled(false);
        renderer->RenderFrame(World(), viewport);
        engine::Texture2D without = renderer->ReadViewport();
        for (engine::Component* part : parts) part->SetEnabled(true);
        return without;
    }

    // A change of a channel by more than this counts (8-bit steps): past dithering and blending.
    static constexpr int kChanged = 6;

    AutoplayBot bot{AutoplayMode::Perfect, 7};
    bool holdBot = false;  // the player looks before tapping on
    std::optional<engine::Texture2D> drawn;  // the last frame drawn
};

std::ostream& operator<<(std::ostream& out, const Footprint& footprint) {
    return out << footprint.pixels << " pixels in x " << footprint.left << ".." << footprint.right << ", y "
               << footprint.bottom << ".." << footprint.top << ", contrast " << footprint.contrast;
}

// How much two things look alike, compared at the same places relative to their boxes: the
// mean colour difference where both cover the place, a full 1 where only one does. Near 0 for
// the same picture, large for different ones.
float Difference(const engine::Texture2D& picture, const Footprint& a, const Footprint& b) {
    constexpr int kGrid = 32;
    double sum = 0.0;
    int places = 0;
    for (int row = 0; row < kGrid; ++row)
        for (int column = 0; column < kGrid; ++column) {
            const auto place = [&](const Footprint& box) {
                return glm::ivec2(box.left + (2 * column + 1) * box.Width() / (2 * kGrid),
                                  box.bottom + (2 * row + 1) * box.Height() / (2 * kGrid));
            };
            const glm::ivec2 inA = place(a);
            const glm::ivec2 inB = place(b);
            const bool coversA = a.Covers(inA.x, inA.y);
            const bool coversB = b.Covers(inB.x, inB.y);
            if (!coversA && !coversB) continue;
            ++places;
            if (coversA != coversB) {
                sum += 1.0;
                continue;
            }
            const glm::vec4 difference = glm::abs(picture.GetPixel(inA.x, inA.y) - picture.GetPixel(inB.x, inB.y));
            sum += (difference.x + difference.y + difference.z) / 3.0f;
        }
    return places > 0 ? static_cast<float>(sum / places) : 0.0f;
}

TEST_F(KeyMomentsTest, TheBootLogoStandsOutInTheMiddleOfAPlainBackground) {
    const Kavo::KavoLogo* logo = nullptr;
    StepUntil([&] {
        logo = World().FindObjectOfType<Kavo::KavoLogo>();
        return logo && logo->State() == Kavo::KavoLogo::AnimState::SHOW;
    }, "the logo shown whole");
    ASSERT_FALSE(HasFatalFailure());
    const engine::Texture2D& frame = Draw("boot-logo");
    const Footprint mark = Covered({&logo->m_logo->GetGameObject()});
    EXPECT_GT(mark.pixels, kPixels / 20) << mark;
    EXPECT_GT(mark.contrast, 0.08f) << mark;
    EXPECT_TRUE(mark.ClearOfTheEdges()) << mark;
    EXPECT_NEAR(mark.Centre().x, kWidth / 2.0f, kWidth * 0.05f) << mark;
    // Around the logo one colour, with nothing else drawn.
    const engine::Color32 background = frame.GetPixel32(0, 0);
    int stray = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (x >= mark.left && x <= mark.right && y >= mark.bottom && y <= mark.top) continue;
            const engine::Color32 pixel = frame.GetPixel32(x, y);
            if (std::max({std::abs(pixel.r - background.r), std::abs(pixel.g - background.g),
                          std::abs(pixel.b - background.b)}) > kChanged)
                ++stray;
        }
    EXPECT_EQ(stray, 0);
}

TEST_F(KeyMomentsTest, TheStartScreenShowsTheRecipesNameAndTheSlideHint) {
    holdBot = true;  // the player reads the start screen before tapping
    CommonStartUI* start = nullptr;
    StepUntil([&] {
        UIMgr* ui = UIMgr::Instance();
        start = ui ? ui->GetUI<CommonStartUI>(Consts::UI::CommonStartUI) : nullptr;
        const LoadingTransitionMgr* overlay = LoadingTransitionMgr::Instance();
        return InState(GameState::Init) && start && start->Actived() && overlay && !overlay->m_uiRoot->ActiveSelf();
    }, "the start screen after the fade from the logo");
    ASSERT_FALSE(HasFatalFailure());
    Draw("start-screen");
    const std::string recipe =
        Kavo::Singleton<FoodManager>::Instance().GetRecipeName(MainGameMgr::Instance()->LevelRecipeType());
    ASSERT_FALSE(recipe.empty());
    EXPECT_EQ(start->m_recipeNameTxt->GetText(), recipe);

    const Footprint name = Covered({&start->m_recipeNameTxt->GetGameObject()});
    EXPECT_GT(name.pixels, kPixels / 500) << name;
    EXPECT_GT(name.contrast, 0.25f) << name;
    EXPECT_TRUE(name.ClearOfTheEdges()) << name;
    // At the top, over the far track, where the chef and the hint never are.
    EXPECT_GT(name.bottom, kHeight * 2 / 3) << name;
    const Footprint hint = Covered({start->m_slideRoot.Get()});
    EXPECT_GT(hint.pixels, kPixels / 300) << hint;
    EXPECT_GT(hint.contrast, 0.2f) << hint;
    EXPECT_TRUE(hint.ClearOfTheEdges()) << hint;
}

TEST_F(KeyMomentsTest, ADoorPairAheadShowsTwoDifferentIcons) {
    // The first pair, once it is one spacing of the pairs ahead of the chef.
    const BinaryDoor* door = nullptr;
    StepUntil([&] {
        const PlayerController* player = PlayerController::Instance();
        if (!InState(GameState::Play) || !player) return false;
        const float z = player->GetTransform().Position().z;
        door = nullptr;
        for (const BinaryDoor* each : World().FindObjectsOfType<BinaryDoor>())
            if (each->GetTransform().Position().z > z &&
                (!door || each->GetTransform().Position().z < door->GetTransform().Position().z))
                door = each;
        return door && door->GetTransform().Position().z - z <= MainGameMgr::Instance()->m_levelObject->m_doorDistance;
    }, "a door pair ahead");
    ASSERT_FALSE(HasFatalFailure());
    const engine::Texture2D& frame = Draw("door-pair");
    const IngredientItem& leftItem = *door->m_leftItem;
    const IngredientItem& rightItem = *door->m_rightItem;
    EXPECT_NE(leftItem.IngredientID, rightItem.IngredientID);

    const Footprint left = Covered(MeshesShowing(leftItem.GetGameObject(), leftItem.m_ingredientImage->GetSprite()));
    const Footprint right = Covered(MeshesShowing(rightItem.GetGameObject(), rightItem.m_ingredientImage->GetSprite()));
    for (const Footprint& icon : {left, right}) {
        EXPECT_GT(icon.pixels, kPixels / 1000) << icon;
        EXPECT_GT(icon.contrast, 0.2f) << icon;
        EXPECT_TRUE(icon.ClearOfTheEdges()) << icon;
    }
    EXPECT_LT(left.right, right.left) << left << " / " << right;
    // The same icon on both sides measures about 0.13 here, two different ones about 0.4.
    EXPECT_GT(Difference(frame, left, right), 0.25f) << left << " / " << right;
}

// A taken card does not vanish: it squashes where it stood, wider and flatter, then flies onto
// the tray within a third of a second, landing on the tile it became.
TEST_F(KeyMomentsTest, ATakenCardSquashesThenFliesOntoTheTray) {
    LookFlight* flight = nullptr;
    StepUntil([&] {
        flight = InState(GameState::Play) ? World().FindObjectOfType<LookFlight>() : nullptr;
        return flight != nullptr;
    }, "the first pickup");
    ASSERT_FALSE(HasFatalFailure());
    const engine::Ref<LookFlight> card(flight);
    const GameObject& look = card->GetGameObject();
    const engine::Transform& tile = PlayerController::Instance()->CarryIngredients.back()->GetTransform();
    Draw("card-taken");
    const Footprint standing = Covered({&look});
    int frames = 0;
    StepUntil([&] { return ++frames == 2; }, "the squash");
    ASSERT_FALSE(HasFatalFailure());
    Draw("card-squashed");
    const Footprint squashed = Covered({&look});
    EXPECT_GT(squashed.Width(), standing.Width()) << standing << " / " << squashed;
    EXPECT_LT(squashed.Height(), standing.Height()) << standing << " / " << squashed;

    glm::vec3 last = look.GetTransform().Position();
    const float from = glm::distance(last, tile.Position());
    StepUntil([&] {
        ++frames;
        if (!card) return true;
        last = card->GetTransform().Position();
        return false;
    }, "the card on the tray");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LE(frames, test_support::Frames(0.35f));
    EXPECT_GE(frames, test_support::Frames(0.1f));
    // Seen last on the frame before it landed.
    EXPECT_LT(glm::distance(last, tile.Position()), 0.2f * from);
}

TEST_F(KeyMomentsTest, TheStackAfterThreePickupsStandsTallerOnTheSameTrayThanAfterOne) {
    // Each stack half a spacing of the pairs after its last pickup, when any pop-in is over.
    std::vector<Footprint> stacks;
    for (const size_t count : {size_t{1}, size_t{3}}) {
        std::optional<float> pickedAt;
        StepUntil([&] {
            const PlayerController* player = PlayerController::Instance();
            if (!player || player->CarryIngredients.size() < count) return false;
            const float z = player->GetTransform().Position().z;
            if (!pickedAt) pickedAt = z;
            return z >= *pickedAt + MainGameMgr::Instance()->m_levelObject->m_doorDistance / 2;
        }, "the pickups");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(PlayerController::Instance()->CarryIngredients.size(), count);
        Draw("stack-" + std::to_string(count));
        std::vector<const GameObject*> items;
        for (const auto& item : PlayerController::Instance()->CarryIngredients) items.push_back(&item->GetGameObject());
        stacks.push_back(Covered(items));
    }
    const Footprint& one = stacks[0];
    const Footprint& three = stacks[1];
    for (const Footprint& stack : stacks) {
        EXPECT_GT(stack.contrast, 0.2f) << stack;
        EXPECT_TRUE(stack.ClearOfTheEdges()) << stack;
    }
    EXPECT_GT(one.pixels, kPixels / 500) << one;
    EXPECT_GT(three.pixels, one.pixels * 3 / 2) << one << " / " << three;
    EXPECT_GT(three.Height(), one.Height() * 3 / 2) << one << " / " << three;
    // It grows upwards from where it stands.
    EXPECT_NEAR(three.bottom, one.bottom, one.Height() / 4.0f) << one << " / " << three;
}

TEST_F(KeyMomentsTest, TheResultShowsTheJudgeAndTheDishPictureOnItsPlate) {
    // The dish served and the view settled on the stage, before the finish window opens.
    const FinalResultScene* result = nullptr;
    StepUntil([&] {
        const engine::CameraBrain* brain = World().FindObjectOfType<engine::CameraBrain>();
        if (!InState(GameState::Finish) || !brain) return false;
        result = MainGameMgr::Instance()->m_finalResultScene.Get();
        return result->m_foodRoot->ActiveSelf() && !brain->IsBlending();
    }, "the served dish");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(ShownFinishWindow());
    Draw("result");
    EXPECT_TRUE(result->IsWin());
    const engine::Sprite* picture = result->m_dishImg->GetSprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture, Kavo::Singleton<FoodManager>::Instance().GetDishImg(result->ResultDish()));

    const GameObject& food = *result->m_foodRoot;
    const std::vector<engine::Component*> dishParts = MeshesShowing(food, picture);
    std::vector<engine::Component*> plateParts;
    for (engine::Component* part : DrawnParts({&food}))
        if (std::find(dishParts.begin(), dishParts.end(), part) == dishParts.end()) plateParts.push_back(part);
    const Footprint judge = Covered({&result->m_judge->GetGameObject()});
    const Footprint plate = Covered(plateParts);
    const Footprint dish = Covered(dishParts);
    EXPECT_GT(judge.pixels, kPixels / 100) << judge;
    EXPECT_GT(plate.pixels, kPixels / 200) << plate;
    EXPECT_GT(dish.pixels, kPixels / 100) << dish;
    for (const Footprint& thing : {judge, plate, dish}) {
        EXPECT_GT(thing.contrast, 0.2f) << thing;
        EXPECT_TRUE(thing.ClearOfTheEdges()) << thing;
    }
    EXPECT_GT(dish.Centre().y, plate.Centre().y) << dish << " / " << plate;
}

// From the finish line to the finish window: the view rises over the chef instead of passing
// through him, the carried tiles fly onto the plate one after another, and the plate with its
// dish and the judge's emoji grow in over 0.1 to 0.35 s, a little past their size first.
TEST_F(KeyMomentsTest, OnTheWayToTheResultTheViewRisesOverTheChefAndTheStageEasesIn) {
    StepUntil([&] { return InState(GameState::Finish); }, "the finish line");
    ASSERT_FALSE(HasFatalFailure());
    const engine::Transform& view = World().FindObjectOfType<engine::CameraBrain>()->GetTransform();
    const glm::vec3 chef = PlayerController::Instance()->GetTransform().Position();
    const FinalResultScene& result = *MainGameMgr::Instance()->m_finalResultScene;
    const glm::vec3 plate = result.m_foodRoot->GetTransform().Position();

    struct Flight {
        engine::Ref<LookFlight> look;
        glm::vec3 from, last;
        int setOff = -1;
    };
    std::vector<Flight> flights;
    for (LookFlight* look : World().FindObjectsOfType<LookFlight>())
        flights.push_back({look, look->GetTransform().Position(), look->GetTransform().Position()});
    EXPECT_EQ(flights.size(), PlayerController::Instance()->CarryIngredients.size());

    struct Growth {
        const GameObject* object;
        std::vector<float> scales;  // from the frame it shows
    };
    std::vector<Growth> growths = {{result.m_foodRoot.Get(), {}},
                                   {result.m_judge->m_emojiDicts.at(JudgeAnim::Win).Get(), {}}};
    float lowestOver = 1e9f;
    int frame = 0;
    StepUntil([&] {
        ++frame;
        // Over the chef, how high above his feet.
        const glm::vec3 at = view.Position();
        if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(chef.x, chef.z)) < 1.0f) lowestOver = std::min(lowestOver, at.y - chef.y);
        for (Flight& flight : flights) {
            if (!flight.look) continue;
            flight.last = flight.look->GetTransform().Position();
            if (flight.setOff < 0 && glm::distance(flight.last, flight.from) > 1e-3f) flight.setOff = frame;
        }
        for (Growth& growth : growths)
            if (growth.object->ActiveInHierarchy()) growth.scales.push_back(growth.object->GetTransform().LocalScale().x);
        return ShownFinishWindow() != nullptr;
    }, "the finish window");
    ASSERT_FALSE(HasFatalFailure());

    // His hat's top is 2.3 high.
    EXPECT_GT(lowestOver, 4.0f) << "the view passed this low over the chef";
    std::vector<int> setOffs;
    for (const Flight& flight : flights) {
        EXPECT_FALSE(flight.look) << "a tile still flying";
        // Seen last on the frame before it landed.
        EXPECT_LT(glm::distance(flight.last, plate), 0.2f * glm::distance(flight.from, plate));
        setOffs.push_back(flight.setOff);
    }
    std::sort(setOffs.begin(), setOffs.end());
    EXPECT_EQ(std::adjacent_find(setOffs.begin(), setOffs.end()), setOffs.end()) << "tiles setting off together";
    for (const Growth& growth : growths) {
        ASSERT_FALSE(growth.scales.empty()) << growth.object->Name();
        const float size = growth.scales.back();
        EXPECT_LT(growth.scales.front(), size / 2) << growth.object->Name();
        EXPECT_GT(*std::max_element(growth.scales.begin(), growth.scales.end()), size * 1.02f) << growth.object->Name();
        const auto settled = std::find_if(growth.scales.begin(), growth.scales.end(),
                                          [&](float scale) { return std::abs(scale - size) < size * 0.01f; });
        const auto frames = static_cast<int>(settled - growth.scales.begin());
        EXPECT_GE(frames, test_support::Frames(0.1f)) << growth.object->Name();
        EXPECT_LE(frames, test_support::Frames(0.35f)) << growth.object->Name();
    }
}

TEST_F(KeyMomentsTest, TheFinishWindowShowsItsCountedCoins) {
    // The player looks at the window until its count is done.
    FinishUI* finish = StepUntilTheFinishWindowHasCounted();
    ASSERT_FALSE(HasFatalFailure());
    Draw("finish-window");
    const Footprint panel = Covered({&finish->m_winBg->GetGameObject()});
    EXPECT_GT(panel.pixels, kPixels / 20) << panel;
    EXPECT_TRUE(panel.ClearOfTheEdges()) << panel;
    const Footprint count = Covered({&finish->m_coinTxt->GetGameObject()});
    EXPECT_GT(count.pixels, kPixels / 2000) << count;
    EXPECT_GT(count.contrast, 0.25f) << count;
    EXPECT_TRUE(count.ClearOfTheEdges()) << count;
}

TEST_F(KeyMomentsTest, TheCoinBurstSpreadsGoldCoinsOverTheScreen) {
    // Half-way through the burst's time to report, when every coin is out and none has landed.
    std::vector<CommonMoneyAnimUnit*> coins;
    StepUntil([&] {
        coins = World().FindObjectsOfType<CommonMoneyAnimUnit>();
        return !coins.empty();
    }, "the coin burst");
    ASSERT_FALSE(HasFatalFailure());
    // No coin covers the reward's number on the way, from the burst until they are half-way.
    const FinishUI* finish = World().FindObjectOfType<FinishUI>();
    const int halfWay = test_support::Frames(CommonMoneyAnimUI::kFinishDelay / 2);
    int frames = 0;
    for (const int moment : {1, halfWay / 3, 2 * halfWay / 3}) {
        StepUntil([&] { return frames++ == moment; }, "a moment of the burst");
        ASSERT_FALSE(HasFatalFailure());
        std::vector<const GameObject*> flying;
        for (const CommonMoneyAnimUnit* coin : World().FindObjectsOfType<CommonMoneyAnimUnit>())
            flying.push_back(&coin->GetGameObject());
        // The number where it shows with the coins away, and the coins over everything.
        const std::vector<engine::Component*> coinParts = DrawnParts(flying);
        drawn.emplace(Without(coinParts));
        for (engine::Component* part : coinParts) part->SetEnabled(false);
        const Footprint number = Covered({&finish->m_coinTxt->GetGameObject()});
        for (engine::Component* part : coinParts) part->SetEnabled(true);
        Draw("coin-burst-" + std::to_string(moment));
        const Footprint burst = Covered(flying);
        ASSERT_GT(number.pixels, 0);
        int overlap = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) overlap += number.Covers(x, y) && burst.Covers(x, y);
        EXPECT_EQ(overlap, 0) << "frame " << moment << " of the burst: " << number << " / " << burst;
    }
    StepUntil([&] { return frames++ == halfWay; }, "the coins half-way");
    ASSERT_FALSE(HasFatalFailure());
    coins = World().FindObjectsOfType<CommonMoneyAnimUnit>();
    ASSERT_GE(static_cast<int>(coins.size()), CommonMoneyAnimUI::kMinCoins);
    Draw("coin-burst");
    std::vector<const GameObject*> coinObjects;
    for (const CommonMoneyAnimUnit* coin : coins) coinObjects.push_back(&coin->GetGameObject());
    const Footprint burst = Covered(coinObjects);
    const Footprint oneCoin = Covered({coinObjects.front()});
    EXPECT_GT(oneCoin.pixels, 0);
    EXPECT_TRUE(burst.ClearOfTheEdges()) << burst;
    // Many coins apart from each other, not one pile.
    EXPECT_GT(burst.pixels, oneCoin.pixels * CommonMoneyAnimUI::kMinCoins / 2) << burst << " / " << oneCoin;
    EXPECT_GT(burst.Width(), 2 * oneCoin.Width()) << burst << " / " << oneCoin;
    EXPECT_GT(burst.Height(), 2 * oneCoin.Height()) << burst << " / " << oneCoin;
    // Gold: far more red than blue.
    EXPECT_GT(burst.meanColour.x - burst.meanColour.z, 0.3f) << burst.meanColour.x << " " << burst.meanColour.z;
}

// A wrong pickup is seen as one: the screen's edges flash red at once, and it stacks as a tomato
// tile with its cross where a right one stacks mint.
TEST_F(KeyMomentsTest, AWrongPickupFlashesTheEdgesAndStacksAsATomatoTileWithItsMark) {
    bot = AutoplayBot(AutoplayMode::Miss, 7);
    const auto wrongIndex = [] {
        const PlayerController* player = PlayerController::Instance();
        if (!player) return -1;
        for (size_t i = 0; i < player->CarryIngredients.size(); ++i)
            if (!IsRightPickup(player->CarryIngredients[i]->IngredientID)) return static_cast<int>(i);
        return -1;
    };
    StepUntil([&] { return wrongIndex() >= 0; }, "the wrong pickup");
    ASSERT_FALSE(HasFatalFailure());
    int frames = 0;
    StepUntil([&] { return frames++ == 2; }, "the flash");
    ASSERT_FALSE(HasFatalFailure());
    Draw("wrong-pickup-flash");
    const PickupFeedback* feedback = World().FindObjectOfType<PickupFeedback>();
    ASSERT_TRUE(feedback);
    const Footprint flash = Covered({&feedback->m_edgeFlash->GetGameObject()});
    EXPECT_GT(flash.pixels, kPixels / 20) << flash;
    EXPECT_EQ(flash.left, 0) << flash;
    EXPECT_EQ(flash.bottom, 0) << flash;
    EXPECT_EQ(flash.right, kWidth - 1) << flash;
    EXPECT_EQ(flash.top, kHeight - 1) << flash;
    EXPECT_GT(flash.meanColour.x - std::max(flash.meanColour.y, flash.meanColour.z), 0.3f) << flash;

    // Half a spacing of the pairs on, when the tile has popped in and the flash is over.
    const float pickedAt = PlayerController::Instance()->GetTransform().Position().z;
    StepUntil([&] {
        return PlayerController::Instance()->GetTransform().Position().z >=
               pickedAt + MainGameMgr::Instance()->m_levelObject->m_doorDistance / 2;
    }, "the stack after the wrong pickup");
    ASSERT_FALSE(HasFatalFailure());
    Draw("wrong-pickup");
    const auto& stack = PlayerController::Instance()->CarryIngredients;
    const IngredientItem& wrong = *stack[static_cast<size_t>(wrongIndex())];
    const Footprint wrongTile = Covered(MeshesNamed(wrong.GetGameObject(), "Tile"));
    EXPECT_GT(wrongTile.pixels, kPixels / 1000) << wrongTile;
    EXPECT_GT(wrongTile.meanColour.x - std::max(wrongTile.meanColour.y, wrongTile.meanColour.z), 0.3f)
        << wrongTile.meanColour.x << " " << wrongTile.meanColour.y << " " << wrongTile.meanColour.z;
    ASSERT_TRUE(wrong.m_otherMark);
    const Footprint mark = Covered({wrong.m_otherMark.Get()});
    EXPECT_GT(mark.pixels, kPixels / 5000) << mark;
    EXPECT_GT(mark.contrast, 0.2f) << mark;
    const Footprint flashOver = Covered({&feedback->m_edgeFlash->GetGameObject()});
    EXPECT_EQ(flashOver.pixels, 0) << flashOver;
    for (const auto& item : stack) {
        if (item.Get() == &wrong) continue;
        const Footprint right = Covered(MeshesNamed(item->GetGameObject(), "Tile"));
        EXPECT_GT(right.meanColour.y, right.meanColour.x) << right;
        EXPECT_FALSE(item->m_otherMark->ActiveSelf());
    }
}

// The dim lies under the coin counters: the HUD's and the window's show as bright with it as
// without it, while the panel shows and while the coins fly.
TEST_F(KeyMomentsTest, TheCoinCountersShowAboveTheDim) {
    FinishUI* finish = StepUntilTheFinishWindowHasCounted();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(finish->m_shade->Color().w, 0.3f);
    const MainHUD* hud = UIMgr::Instance()->GetUI<MainHUD>(Consts::UI::MainHUD);
    const std::vector<std::pair<const char*, const GameObject*>> counters = {
        {"the HUD's", &hud->GetMoneyRoot()->GetGameObject()}, {"the window's", &finish->m_coinGroup->GetGameObject()}};
    const auto expectUndimmed = [&](const char* moment) {
        const engine::Texture2D undimmed = Without({finish->m_shade.Get()});
        for (const auto& [name, counter] : counters) {
            const Footprint box = Covered({counter});
            ASSERT_GT(box.pixels, 0) << name << " counter " << moment;
            EXPECT_NEAR(MiddleLuminance(*drawn, box), MiddleLuminance(undimmed, box), 0.01f)
                << name << " counter " << moment << ": " << box;
        }
        // The dim itself does show elsewhere while it is on.
        if (finish->m_shade->Color().w > 0.3f) {
            EXPECT_LT(MeanLuminance(*drawn), MeanLuminance(undimmed) - 0.05f);
        }
    };
    Draw("counters-over-the-dim");
    expectUndimmed("with the panel");

    holdBot = false;
    StepUntil([&] { return !World().FindObjectsOfType<CommonMoneyAnimUnit>().empty(); }, "the coin burst");
    ASSERT_FALSE(HasFatalFailure());
    int frames = 0;
    StepUntil([&] { return frames++ == test_support::Frames(CommonMoneyAnimUI::kFinishDelay / 2); }, "the coins half-way");
    ASSERT_FALSE(HasFatalFailure());
    Draw("counters-during-the-burst");
    expectUndimmed("during the burst");
}

// The dim and the panel ease in and out: no frame from the window's opening to the fade to the
// next level changes either's alpha by more than half.
TEST_F(KeyMomentsTest, TheDimAndThePanelNeverJumpInAlpha) {
    StepUntil([&] { return ShownFinishWindow() != nullptr; }, "the finish window");
    ASSERT_FALSE(HasFatalFailure());
    FinishUI* finish = ShownFinishWindow();
    const auto shown = [&](const engine::Transform& part) {
        const GameObject& object = part.GetGameObject();
        return finish->Actived() && object.ActiveInHierarchy() ? engine::GroupStateOf(object).alpha : 0.0f;
    };
    const auto alphas = [&] {
        return std::array<float, 3>{finish->m_shade->Color().w / finish->m_shadeAlpha, shown(*finish->m_winBg),
                                    shown(finish->m_clickContinue->GetTransform())};
    };
    std::array<float, 3> before = alphas();
    std::array<float, 3> highest = before;
    const LoadingTransitionMgr* overlay = LoadingTransitionMgr::Instance();
    int frame = 0;
    StepUntil([&] {
        const std::array<float, 3> now = alphas();
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_LE(std::abs(now[i] - before[i]), 0.5f) << "part " << i << " at frame " << frame;
            highest[i] = std::max(highest[i], now[i]);
        }
        before = now;
        ++frame;
        return overlay && overlay->m_uiRoot->ActiveSelf();
    }, "the fade to the next level");
    ASSERT_FALSE(HasFatalFailure());
    // The dim and the panel come in whole; the button may be tapped before its fade is over.
    EXPECT_GT(highest[0], 0.95f);
    EXPECT_GT(highest[1], 0.95f);
    for (const float each : before) EXPECT_LT(each, 0.05f);
}

TEST_F(KeyMomentsTest, HalfWayThroughTheFadeToTheNextLevelTheScreenIsAboutHalfAsBright) {
    const LoadingTransitionMgr* overlay = nullptr;
    StepUntil([&] {
        overlay = LoadingTransitionMgr::Instance();
        return InState(GameState::Finish) && overlay && overlay->m_uiRoot->ActiveSelf();
    }, "the fade to the next level");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(overlay->m_bg->Color().w, 0.0f);
    const float unfaded = MeanLuminance(Draw("fade-start"));
    StepUntil([&] { return overlay->m_bg->Color().w >= 0.5f; }, "the fade half-way");
    ASSERT_FALSE(HasFatalFailure());
    const float alpha = overlay->m_bg->Color().w;
    EXPECT_LT(alpha, 0.6f);
    const float ratio = MeanLuminance(Draw("fade-half-way")) / unfaded;
    EXPECT_NEAR(ratio, 0.5f, 0.1f);
    EXPECT_NEAR(ratio, 1.0f - alpha, 0.05f);
}

}  // namespace
