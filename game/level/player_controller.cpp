/*
 * Moves the chef each frame and keeps the stack it carries. Update first applies gravity through
 * GroundCheck, then runs whichever steering method SwitchControlType stored in m_moveFunc, and
 * last brings the camera target level with the chef. The steering methods share m_initMousePos but
 * use it differently: SlideMove and JoystickMove keep the point they steer from there, DragMove
 * the previous frame's pointer. Outside Play they may still record the pointer, but return before
 * moving the chef. Handlers set up in Start begin the run, feed AddIngredient and hide the stack
 * at the finish line.
 */
#include "game/level/player_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/core/scene_instance.h"
#include "game/level/ingredient_item.h"
#include "game/level/main_camera.h"
#include "game/level/main_game_mgr.h"
#include "game/level/right_pickup.h"

#include <algorithm>
#include <cmath>

namespace {

// The widest heading off the track's direction that a slide aims at.
constexpr float kMaxHeading = 45.0f;

// The shortest way from one angle to another, in degrees.
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the remainder is -340, which becomes 20; from 10 to 350 it is 340, which
    // becomes -20. The result is not wrapped, so the first case ends at 370, which is the same
    // heading.
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

// The direction flattened onto the ground and made unit length; the fallback when it has no
// length there (it points straight up or down).
glm::vec3 OnGround(glm::vec3 direction, glm::vec3 fallback) {
    direction.y = 0.0f;
    const float length = glm::length(direction);
    return length > 1e-6f ? direction / length : fallback;
}

}  // namespace

const char* PlayerAnimName(PlayerAnim anim) {
    switch (anim) {
        case PlayerAnim::None: return "None";
        case PlayerAnim::Idle: return "Idle";
        case PlayerAnim::Run: return "Run";
    }
    return "None";
}

PlayerController* PlayerController::Instance() { return Kavo::SceneInstance<PlayerController>::Get(); }

void PlayerController::Start() {
    using Kavo::Event::EventData;
    // The handlers capture this, so the listener must not outlive the component; OnDestroy tears
    // it down.
    m_eventListener = std::make_unique<Kavo::Event::EventListener>();
    m_eventListener->ListenForEvent(
        EGameEventTypes::ON_MAIN_GAME_STATE_CHANGE,
        [this](const EventData& arg) {
            // The stick scheme is left out because JoystickMove starts the run animation itself
            // once the finger moves.
            if (const GameState* state = std::get_if<GameState>(&arg);
                state && *state == GameState::Play && m_controlType != PlayerControlType::JoyStick)
                PlayAnim(PlayerAnim::Run, false);
        },
        false, 0);
    m_eventListener->ListenForEvent(
        EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT,
        [this](const EventData& arg) {
            if (const std::string* key = std::get_if<std::string>(&arg)) AddIngredient(*key);
        },
        false, 0);
    m_eventListener->ListenForEvent(
        EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE,
        [this](const EventData&) {
            // The items are only hidden, not taken off the stack, so GetCarryIngredientIds still
            // returns their keys afterwards.
            for (const auto& item : CarryIngredients)
                if (item) item->GetGameObject().SetActive(false);
        },
        false, 0);
    SwitchControlType(m_controlType);
    PlayAnim(PlayerAnim::Idle, true);
}

void PlayerController::OnDestroy() {
    if (m_eventListener) m_eventListener->Destroy();
    m_eventListener.reset();
}

void PlayerController::Update() {
    GroundCheck();
    if (m_moveFunc) m_moveFunc();
    // Done after the move so that the target gets this frame's z. Its own x and y stay, so
    // steering sideways does not shift it.
    if (m_camTarget) {
        const glm::vec3 target = m_camTarget->Position();
        m_camTarget->SetPosition({target.x, target.y, GetTransform().Position().z});
    }
}

void PlayerController::SwitchControlType(PlayerControlType type) {
    m_controlType = type;
    switch (type) {
        case PlayerControlType::SlideMove: m_moveFunc = [this] { SlideMove(); }; break;
        case PlayerControlType::DragMove: m_moveFunc = [this] { DragMove(); }; break;
        case PlayerControlType::JoyStick: m_moveFunc = [this] { JoystickMove(); }; break;
    }
    // A drag starts from where the chef is, also when the scheme changes mid-run.
    m_dragTargetX = GetTransform().Position().x;
}

bool PlayerController::IsPlaying() const {
    // No game manager counts as not playing, which leaves the chef standing.
    const MainGameMgr* game = MainGameMgr::Instance();
    return game && game->State() == GameState::Play;
}

void PlayerController::GroundCheck() {
    const float dt = engine::Time::DeltaTime();
    if (m_groundCheckTrans)
        m_isGrounded = engine::World::Current().GetPhysics().CheckSphere(m_groundCheckTrans->Position(), 0.4f,
                                                                         m_groundMask);
    // On the ground the fall speed is reset to a small downward push instead of growing with every
    // frame, which keeps the chef pressed down on slopes and steps. An upward speed of 0.5 or more
    // is left alone.
    if (m_isGrounded && m_velocity.y < 0.5f) m_velocity.y = -2.0f;
    m_velocity.y += m_gravity * dt;
    if (m_characterController) m_characterController->Move(m_velocity * dt);
}

void PlayerController::SetYaw(float yawDegrees) {
    // Replaces the whole rotation, so no pitch or roll survives a turn.
    GetTransform().SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
}

void PlayerController::SlideMove() {
    const engine::Input& input = engine::World::Current().GetInput();
    const glm::vec2 pointer = input.PointerPosition();
    // Recorded before the Play test, so a finger already down when the run starts steers from
    // where it landed.
    if (input.PointerPressed()) m_initMousePos = glm::vec3(pointer, 0.0f);
    if (!IsPlaying()) return;
    const float dt = engine::Time::DeltaTime();
    float target = 0.0f;
    if (input.PointerHeld()) {
        // On a screen 800 wide, 200 pixels right of the press gives 200 / 400 = 0.5, a heading of
        // 22.5 degrees. With no finger down the target stays 0 and the chef straightens out.
        const float halfWidth = static_cast<float>(input.ScreenWidth()) * 0.5f;
        target = std::clamp((pointer.x - m_initMousePos.x) / halfWidth, -1.0f, 1.0f) * kMaxHeading;
    }
    SetYaw(LerpAngle(GetTransform().EulerAngles().y, target, dt * m_rotateSpeed));
    if (m_characterController) m_characterController->Move(GetTransform().Forward() * m_speed * dt);
}

void PlayerController::DragMove() {
    const engine::Input& input = engine::World::Current().GetInput();
    const glm::vec2 pointer = input.PointerPosition();
    const float dt = engine::Time::DeltaTime();
    const glm::vec3 position = GetTransform().Position();
    if (input.PointerPressed()) m_dragTargetX = position.x;
    // Only the finger's travel while the chef runs counts: not before the start, nor in a pause.
    if (input.PointerHeld() && !input.PointerPressed() && IsPlaying() && dt > 0.0f) {
        // With 8 units per screen width, 50 pixels on a screen 400 wide move the target by 1 unit.
        const float unitsPerPixel = m_dragUnitsPerScreenWidth / static_cast<float>(input.ScreenWidth());
        m_dragTargetX = std::clamp(m_dragTargetX + (pointer.x - m_initMousePos.x) * unitsPerPixel, -m_dragReach,
                                   m_dragReach);
    }
    // Updated in every state, so travel made during a pause is already used up when play resumes.
    m_initMousePos = glm::vec3(pointer, 0.0f);
    if (!IsPlaying()) return;
    // Eased onto the drag's place, the same at any frame rate.
    const float topStep = m_dragTopSideSpeed * dt;
    // At 60 frames a second and a rate of 12 the factor is 1 - e^-0.2, about 0.18. A gap of 0.5
    // closes by 0.09 this frame; a gap of 2 would ask for 0.36 and is held to 10 / 60, about 0.17.
    const float side =
        std::clamp((m_dragTargetX - position.x) * (1.0f - std::exp(-m_dragFollowRate * dt)), -topStep, topStep);
    const float forward = m_speed * dt;
    // Turned towards where it goes.
    if (dt > 0.0f) {
        // The yaw is only for show here: the move below uses side and forward directly, unlike the
        // other schemes, which move along the facing.
        const float heading = std::clamp(glm::degrees(std::atan2(side, forward)), -kMaxHeading, kMaxHeading);
        SetYaw(LerpAngle(GetTransform().EulerAngles().y, heading, dt * m_rotateSpeed));
    }
    if (m_characterController) m_characterController->Move({side, 0.0f, forward});
}

void PlayerController::JoystickMove() {
    const engine::Input& input = engine::World::Current().GetInput();
    const glm::vec2 pointer = input.PointerPosition();
    if (input.PointerPressed()) m_initMousePos = glm::vec3(pointer, 0.0f);
    if (!IsPlaying()) return;
    if (!input.PointerHeld()) {
        if (input.PointerReleased()) PlayAnim(PlayerAnim::Idle, false);
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const glm::vec2 d = pointer - glm::vec2(m_initMousePos);
    const float m = glm::length(d);
    // Thresholds are in inches of finger travel, so they need a density; 72 stands in when none is
    // reported.
    const float dpi = input.Dpi() > 0 ? input.Dpi() : 72.0f;
    const float low = dpi * m_touchDistMinSensitivity;
    const float high = dpi * m_touchDistMaxSensitivity;
    const float strength = std::clamp((m - low) / (high - low), 0.0f, 1.0f);
    if (glm::dot(d, d) > 0.01f) {
        MainCamera* rig = MainCamera::Instance();
        const engine::Transform* view = rig && rig->Camera() ? &rig->Camera()->GetTransform() : nullptr;
        // Screen up and right laid on the ground. A camera that looks level has its up straight
        // up: its forward is then screen up on the ground.
        const glm::vec3 fwd = view ? OnGround(view->Up(), OnGround(view->Forward(), glm::vec3(0, 0, 1)))
                                   : glm::vec3(0, 0, 1);
        // The fallback is fwd turned a quarter about the vertical: (0, 0, 1) gives (1, 0, 0).
        const glm::vec3 right = view ? OnGround(view->Right(), glm::vec3(fwd.z, 0, -fwd.x)) : glm::vec3(1, 0, 0);
        const glm::vec3 dir = OnGround(right * d.x + fwd * d.y, fwd) * strength;
        glm::vec2 v(dir.x, dir.z);
        if (glm::dot(v, v) > 1.0f) v = glm::normalize(v);
        Turn(v);
        if (m_characterController) m_characterController->Move(GetTransform().Forward() * dt * m_speed);
        PlayAnim(PlayerAnim::Run, false);
    }
    // The stick's centre trails a finger that strays too far. At 160 dpi the limit is 54.4 + 8 =
    // 62.4 pixels, so a finger 100 away pulls the centre to 62.4 behind it, and reversing takes
    // effect sooner.
    const float pull = high + dpi * m_touchDistCenterPull;
    if (m > pull) m_initMousePos = glm::vec3(pointer - pull * d / m, 0.0f);
}

void PlayerController::Turn(glm::vec2 desiredDirection) {
    // Converts an angle counted from +x towards +z into a yaw counted from +z: (0, 1) gives 90 -
    // 90 = 0, and (1, 0) gives 90.
    const float target = 90.0f + std::atan2(desiredDirection.y, desiredDirection.x) * -57.29578f;
    SetYaw(LerpAngle(GetTransform().EulerAngles().y, target, engine::Time::DeltaTime() * m_rotateSpeed));
}

void PlayerController::PlayAnim(PlayerAnim anim, bool force) {
    // JoystickMove asks for Run on every moving frame; without this test the clip would be started
    // over each time.
    if (!force && anim == m_currentAnim) return;
    const auto clip = m_animDicts.find(anim);
    if (clip == m_animDicts.end()) {
        engine::Log::Error("no this anim = {0} can play", PlayerAnimName(anim));
        return;
    }
    m_currentAnim = anim;
    if (m_anim) m_anim->Play(clip->second);
}

void PlayerController::AddIngredient(const std::string& id) {
    if (id.empty() || !m_ingredientItemObject) return;
    engine::GameObject* clone = engine::World::Current().Clone(m_ingredientItemObject->GetGameObject());
    IngredientItem* item = clone ? clone->GetComponent<IngredientItem>() : nullptr;
    if (!item) return;
    // Taken before the new item is added, so the first one gets no shift and the third, with n =
    // 2, sits 3.0 up at the default spacing.
    const size_t n = CarryIngredients.size();
    item->m_allowerTrigger = false;
    item->IngredientID = id;
    engine::Transform& t = clone->GetTransform();
    t.SetPosition(glm::vec3(0.0f));
    t.SetParent(m_carryRoot.Get(), false);
    // Its look tells a right pickup from a wrong one.
    item->Init(id, IsRightPickup(id));
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(0.0f, m_ingredientShiftHeight * static_cast<float>(n), 0.0f));
    clone->SetActive(true);
    CarryIngredients.emplace_back(item);
}

std::vector<std::string> PlayerController::GetCarryIngredientIds() const {
    std::vector<std::string> ids;
    // Listed from the bottom of the stack up, with duplicates kept and references that no longer
    // hold an item skipped.
    for (const auto& item : CarryIngredients)
        if (item) ids.push_back(item->IngredientID);
    return ids;
}

IngredientItem* PlayerController::TakeTopIngredient() {
    // Empty references on top are dropped along the way. The returned item is only off the list;
    // moving or removing its object is left to the caller.
    while (!CarryIngredients.empty()) {
        IngredientItem* top = CarryIngredients.back().Get();
        CarryIngredients.pop_back();
        if (top) return top;
    }
    return nullptr;
}
