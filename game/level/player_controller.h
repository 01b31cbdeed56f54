#pragma once
// PlayerController: the player's character. Applies gravity every frame and, during Play,
// runs forward at a fixed speed while one finger steers it: its heading (slide or virtual
// stick), or its place across the track (drag). It carries the picked-up ingredients as a
// stack and hands their keys to the game flow.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/event_listener.h"
#include "game/core/game_event_types.h"
#include "game/level/level_tuning.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class CharacterController;
class Transform;
}  // namespace engine
class IngredientItem;

// DragMove is ours: the finger's sideways travel moves the chef sideways by as much, scaled.
enum class PlayerControlType { JoyStick = 0, SlideMove = 1, DragMove = 2 };
enum class PlayerAnim { None = 0, Idle = 1, Run = 2 };

const char* PlayerAnimName(PlayerAnim anim);

class PlayerController : public engine::Component {
public:
    static PlayerController* Instance();

    // Set by the scene builder.
    PlayerControlType m_controlType = PlayerControlType::SlideMove;
    engine::Ref<engine::Animator> m_anim;
    std::map<PlayerAnim, std::string> m_animDicts;  // clip name per animation
    float m_speed = kDefaultLevelTuning.runSpeed;  // the band's once the level starts
    float m_rotateSpeed = 15.0f;
    engine::Ref<engine::CharacterController> m_characterController;
    engine::Ref<engine::Transform> m_groundCheckTrans;
    uint32_t m_groundMask = 0;
    engine::Ref<engine::Transform> m_carryRoot;
    engine::Ref<IngredientItem> m_ingredientItemObject;
    float m_ingredientShiftHeight = 1.5f;
    engine::Ref<engine::Transform> m_camTarget;
    float m_gravity = -9.8f;
    float m_touchDistMinSensitivity = 0.025f;
    float m_touchDistMaxSensitivity = 0.34f;
    float m_touchDistCenterPull = 0.05f;
    // Drag: a drag across the screen's whole width moves the chef this many units sideways, up
    // to `m_dragReach` from the track's middle; the chef closes on that place at the follow
    // rate (per second), never faster sideways than the top speed (units a second).
    float m_dragUnitsPerScreenWidth = 8.0f;
    float m_dragReach = 2.4f;
    float m_dragFollowRate = 12.0f;
    float m_dragTopSideSpeed = 10.0f;

    std::vector<engine::Ref<IngredientItem>> CarryIngredients;

    void SwitchControlType(PlayerControlType type);
    void AddIngredient(const std::string& id);
    std::vector<std::string> GetCarryIngredientIds() const;
    // Takes the top item off the carried stack, to be knocked away; nullptr when it is empty.
    IngredientItem* TakeTopIngredient();
    PlayerAnim CurrentAnim() const { return m_currentAnim; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayAnim(PlayerAnim anim, bool force);
    void GroundCheck();
    void SlideMove();
    void JoystickMove();
    void DragMove();
    void Turn(glm::vec2 desiredDirection);
    void SetYaw(float yawDegrees);
    bool IsPlaying() const;

    std::unique_ptr<Kavo::Event::EventListener> m_eventListener;
    PlayerAnim m_currentAnim = PlayerAnim::None;
    std::function<void()> m_moveFunc;
    glm::vec3 m_velocity{0.0f};
    bool m_isGrounded = false;
    glm::vec3 m_initMousePos{0.0f};
    float m_dragTargetX = 0.0f;  // where across the track the drag has put the chef
};
