#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/cooking/food_manager.h"
#include "game/level/ingredient_item.h"
#include "game/level/main_camera.h"
#include "game/scenes/character_models.h"
#include "game/scenes/main_game_tuning.h"
#include "game/level/level_tuning.h"
#include "tests/game/level/level_test_world.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using namespace level_test;

namespace {

// Enough frames at 1/60 s for the heading to settle within a hundredth of a degree.
constexpr int kSettle = 50;
// One frame's run at the tuned speed.
constexpr float kStride = kDefaultLevelTuning.runSpeed / 60.0f;
constexpr glm::vec2 kTouchDown{400.0f, 900.0f};

class PlayerControllerTest : public LevelWorldTest {
protected:
    // A level whose character uses the scheme, on a phone screen of the dpi, seen by a still
    // camera: the stick steers relative to it.
    void StartLevel(PlayerControlType scheme, float dpi) {
        LoadLevel();
        MainCamera::Instance()->Noise(0.0f, 0.0f);
        Player().m_controlType = scheme;
        Pointer().SetScreen(1080, 1920, dpi);
        Step();
    }

    float Yaw() const { return SignedYaw(Player().GetTransform().EulerAngles().y); }
    glm::vec3 Position() const { return Player().GetTransform().Position(); }
    // Back at the start line, heading down the track.
    static void Rewind() {
        Player().GetTransform().SetPosition(glm::vec3(0.0f));
        Player().GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // Horizontal distance run in one more frame, from the middle of the start line.
    float NextStride() {
        Player().GetTransform().SetPosition(glm::vec3(0.0f));
        const glm::vec3 before = Position();
        Step();
        const glm::vec3 run = Position() - before;
        return glm::length(glm::vec2(run.x, run.z));
    }
};

TEST_F(PlayerControllerTest, ASlideAimsByTheDragFromTheTouchDownAndSwingsBackOnRelease) {
    StartLevel(PlayerControlType::SlideMove, 320.0f);
    TapStart();
    struct Case {
        float drag;
        float yaw;
    };
    // Half the 1080-pixel screen is a full 45 degrees.
    for (const Case c : {Case{270, 22.5f}, Case{540, 45}, Case{900, 45}, Case{-270, -22.5f}, Case{-540, -45}, Case{0, 0}}) {
        SCOPED_TRACE(c.drag);
        Rewind();
        Pointer().PressAt(kTouchDown);
        Step();
        Pointer().MoveTo(kTouchDown + glm::vec2(c.drag, 0.0f));
        Step(kSettle);
        EXPECT_NEAR(Yaw(), c.yaw, 0.01f);
        Player().GetTransform().SetPosition(glm::vec3(0.0f));  // clear of the walls
        const glm::vec3 before = Position();
        Step();
        const glm::vec3 run = Position() - before;
        EXPECT_NEAR(run.x, kStride * std::sin(glm::radians(c.yaw)), 1e-4f);
        EXPECT_NEAR(run.z, kStride * std::cos(glm::radians(c.yaw)), 1e-4f);
        Pointer().Release();
        Step(kSettle);
        EXPECT_NEAR(Yaw(), 0.0f, 0.01f);
    }
}

TEST_F(PlayerControllerTest, BeforeTheStartTapTheCharacterStandsAndAHeldFingerSteersFromItsFirstTouch) {
    StartLevel(PlayerControlType::SlideMove, 320.0f);
    Pointer().PressAt(kTouchDown);
    Step();
    Pointer().MoveTo(kTouchDown + glm::vec2(600.0f, 0.0f));
    Step(kSettle);
    EXPECT_EQ(Game().State(), GameState::Init);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Position().z, 0.0f, 1e-4f);

    // The finger stays down through the tap and comes back to 270 pixels right of its touch-down.
    TapStart();
    Pointer().MoveTo(kTouchDown + glm::vec2(270.0f, 0.0f));
    Step(kSettle);
    EXPECT_NEAR(Yaw(), 22.5f, 0.01f);
    EXPECT_GT(Position().z, 0.0f);
}

TEST_F(PlayerControllerTest, TheStickTurnsPastItsDeadZoneAndItsZeroDirectionFacesNinetyDegrees) {
    struct Case {
        float dpi;
        glm::vec2 offset;
        std::optional<float> yaw;  // none: the character neither turns nor runs
    };
    // dpi 320: dead zone 8 px. No dpi counts as 72: dead zone 1.8 px. The camera looks down +z.
    const Case cases[] = {
        {320, {0, 7.9f}, 90},  {320, {0, 8.1f}, 0},  {320, {-20, 0}, -90}, {320, {0, 0.2f}, 90},
        {320, {0.05f, 0.05f}, std::nullopt}, {0, {0, 1.7f}, 90}, {0, {0, 1.9f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.offset.x << ", " << c.offset.y);
        StartLevel(PlayerControlType::JoyStick, c.dpi);
        TapStart();
        Pointer().PressAt(kTouchDown);
        Step();
        Pointer().MoveTo(kTouchDown + c.offset);
        Step(kSettle);
        if (c.yaw) {
            EXPECT_NEAR(Yaw(), *c.yaw, 0.01f);
            EXPECT_NEAR(NextStride(), kStride, 1e-4f);
            EXPECT_EQ(Player().CurrentAnim(), PlayerAnim::Run);
        } else {
            EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
            EXPECT_NEAR(NextStride(), 0.0f, 1e-5f);
            EXPECT_EQ(Player().CurrentAnim(), PlayerAnim::Idle);
        }
        Pointer().Release();
        Step();
        EXPECT_EQ(Player().CurrentAnim(), PlayerAnim::Idle);
        EXPECT_NEAR(NextStride(), 0.0f, 1e-5f);
    }
}

// A camera that looks level (no pitch): its up is straight up, so screen up on the ground is its
// forward. The stick still steers and the character stays a number.
TEST_F(PlayerControllerTest, TheStickSteersUnderACameraThatLooksLevel) {
    StartLevel(PlayerControlType::JoyStick, 320.0f);
    TapStart();
    const auto level = [] {
        engine::Transform& view = MainCamera::Instance()->Camera()->GetTransform();
        view.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));  // looking down +z, unpitched
    };
    level();
    Pointer().PressAt(kTouchDown);
    Step();
    Pointer().MoveTo(kTouchDown + glm::vec2(0.0f, 40.0f));  // screen up
    for (int frame = 0; frame < kSettle; ++frame) {
        level();
        Step();
    }
    const glm::vec3 at = Position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << at.x << ", " << at.z;
    EXPECT_TRUE(std::isfinite(Yaw()));
    EXPECT_GT(at.z, 0.0f);
    EXPECT_EQ(Player().CurrentAnim(), PlayerAnim::Run);
}

// At dpi 320 the stick's centre follows a finger dragged beyond 108.8 + 16 = 124.8 pixels, so that
// the finger stays 124.8 pixels away. Where the centre is shows by where the dead zone lies.
TEST_F(PlayerControllerTest, TheStickCentreFollowsTheFingerOnlyBeyondItsPull) {
    StartLevel(PlayerControlType::JoyStick, 320.0f);
    TapStart();
    const auto drag = [this](std::initializer_list<float> heights) {
        Rewind();
        Pointer().PressAt(kTouchDown);
        Step();
        for (float y : heights) {
            Pointer().MoveTo({kTouchDown.x, y});
            Step(kSettle);
        }
        const float yaw = Yaw();
        Pointer().Release();
        Step();
        return yaw;
    };
    const float centre = kTouchDown.y + 200.0f - 124.8f;
    // Dragged 200 px up: 9 px below the followed centre points back, 7 px below is in the dead zone.
    EXPECT_NEAR(std::abs(drag({kTouchDown.y + 200.0f, centre - 9.0f})), 180.0f, 0.01f);
    EXPECT_NEAR(drag({kTouchDown.y + 200.0f, centre - 7.0f}), 90.0f, 0.01f);
    // Dragged 124.5 px up the centre stays where the finger touched down.
    EXPECT_NEAR(drag({kTouchDown.y + 124.5f, kTouchDown.y + 5.0f}), 90.0f, 0.01f);
    EXPECT_NEAR(drag({kTouchDown.y + 124.5f, kTouchDown.y + 9.0f}), 0.0f, 0.01f);
}

// A drag across the whole 1080-pixel screen moves the chef this far sideways.
constexpr float kDragUnitsPerPixel = kMainGameTuning.dragUnitsPerScreenWidth / 1080.0f;
// Enough frames for the chef to close on the drag's place within a thousandth of a unit.
constexpr int kDragSettle = 60;

TEST_F(PlayerControllerTest, ADragMovesTheChefAcrossByItsScaledTravelThenTheChefStopsWithTheFinger) {
    StartLevel(PlayerControlType::DragMove, 320.0f);
    TapStart();
    const float reach = Player().m_dragReach;
    struct Case {
        std::vector<float> travels;  // each dragged over 10 frames, as a finger does
        float x;                     // where the chef ends across the track
    };
    const Case cases[] = {
        {{100}, 100 * kDragUnitsPerPixel},
        {{-300}, -300 * kDragUnitsPerPixel},
        {{150, -250}, -100 * kDragUnitsPerPixel},
        // Past the wall the chef stops at the wall; dragging back moves it back at once.
        {{900}, reach},
        {{900, -200}, reach - 200 * kDragUnitsPerPixel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Rewind();
        Pointer().PressAt(kTouchDown);
        Step();
        glm::vec2 finger = kTouchDown;
        for (const float travel : c.travels)
            for (int frame = 0; frame < 10; ++frame) {
                finger.x += travel / 10;
                Pointer().MoveTo(finger);
                Step();
                // Turned towards where it goes, never more than a slide turns.
                if (frame == 5 && &travel == &c.travels.front()) {
                    EXPECT_GT(Yaw() * travel, 0.0f);
                    EXPECT_LE(std::abs(Yaw()), 45.0f);
                }
            }
        Step(kDragSettle);
        EXPECT_NEAR(Position().x, c.x, 0.02f);
        // The finger held still: the chef runs straight on, facing down the track.
        const glm::vec3 settled = Position();
        Step(30);
        EXPECT_NEAR(Position().x, settled.x, 1e-3f);
        EXPECT_NEAR(Position().z - settled.z, 30 * kStride, 1e-3f);
        EXPECT_NEAR(Yaw(), 0.0f, 0.5f);
        // Lifted, it stays where the drag put it.
        Pointer().Release();
        Step(30);
        EXPECT_NEAR(Position().x, settled.x, 1e-3f);
    }
}

TEST_F(PlayerControllerTest, ADragCountsOnlyWhileTheChefRunsNotBeforeTheStartNorInAPause) {
    StartLevel(PlayerControlType::DragMove, 320.0f);
    Pointer().PressAt(kTouchDown);
    Step();
    Pointer().MoveTo(kTouchDown + glm::vec2(300.0f, 0.0f));
    Step(kDragSettle);
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Position().z, 0.0f, 1e-4f);

    // The finger stays down through the tap; only what it moves from now on counts.
    TapStart();
    Step(kDragSettle);
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
    Pointer().MoveTo(kTouchDown + glm::vec2(400.0f, 0.0f));
    Step(kDragSettle);
    EXPECT_NEAR(Position().x, 100 * kDragUnitsPerPixel, 0.01f);

    world->SetGamePaused(true);
    const glm::vec3 paused = Position();
    Pointer().MoveTo(kTouchDown + glm::vec2(-200.0f, 0.0f));
    Step(kDragSettle);
    EXPECT_EQ(Position(), paused);
    world->SetGamePaused(false);
    Step(kDragSettle);
    EXPECT_NEAR(Position().x, paused.x, 1e-3f);
    Pointer().MoveTo(kTouchDown + glm::vec2(-100.0f, 0.0f));
    Step(kDragSettle);
    EXPECT_NEAR(Position().x, 200 * kDragUnitsPerPixel, 0.01f);
}

TEST_F(PlayerControllerTest, SwitchingToTheDragMidRunKeepsTheChefWhereItIs) {
    StartLevel(PlayerControlType::SlideMove, 320.0f);
    TapStart();
    Pointer().PressAt(kTouchDown);
    Step();
    Pointer().MoveTo(kTouchDown + glm::vec2(270.0f, 0.0f));
    Step(kSettle);
    const float slidTo = Position().x;
    ASSERT_GT(slidTo, 0.5f);
    Pointer().Release();
    Step(kSettle);
    const float x = Position().x;
    Player().SwitchControlType(PlayerControlType::DragMove);
    Step(kDragSettle);
    EXPECT_NEAR(Position().x, x, 1e-3f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.5f);
    EXPECT_EQ(Player().CurrentAnim(), PlayerAnim::Run);
}

TEST_F(PlayerControllerTest, PickupsStackInOrderAndStayCountedWhenHiddenAtTheFinishLine) {
    StartLevel(PlayerControlType::SlideMove, 320.0f);
    TapStart();
    std::vector<std::string> keys =
        Kavo::Singleton<FoodManager>::Instance().GetIngredientsByRecipeID(Game().LevelRecipeType());
    ASSERT_GE(keys.size(), 3u);
    keys.resize(3);
    Send(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, keys[0]);
    Send(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, std::string());  // an empty key is ignored
    Send(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT);                 // so is no key at all
    Send(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, keys[1]);
    Send(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, keys[2]);
    Step();

    const auto& stack = Player().CarryIngredients;
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(Player().GetCarryIngredientIds(), keys);
    for (size_t i = 0; i < stack.size(); ++i) {
        SCOPED_TRACE(i);
        const IngredientItem& item = *stack[i];
        EXPECT_EQ(item.GetTransform().Parent(), Player().m_carryRoot.Get());
        const glm::vec3 at = item.GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, 0.0f);
        EXPECT_FLOAT_EQ(at.y, 1.5f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        EXPECT_FALSE(item.m_allowerTrigger);
        EXPECT_TRUE(item.GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(item.m_bgImage->Color(), item.m_normalBgColor);
    }

    Send(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE);
    Step();
    ASSERT_EQ(stack.size(), 3u);
    for (const auto& item : stack) EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_EQ(Player().GetCarryIngredientIds(), keys);
}

TEST_F(PlayerControllerTest, AnAnimationWithoutAClipLogsAndKeepsTheCurrentOne) {
    LoadLevel();
    Player().m_animDicts.erase(PlayerAnim::Run);
    Step();
    EXPECT_EQ(Player().CurrentAnim(), PlayerAnim::Idle);
    LogCapture capture;
    TapStart();
    EXPECT_EQ(capture.Count(LogLevel::Error, "no this anim = Run can play"), 1);
    EXPECT_EQ(Player().CurrentAnim(), PlayerAnim::Idle);
    EXPECT_EQ(Player().m_anim->CurrentClipName(), kIdleClip);
}

}  // namespace
