#include "game/scenes/main_game_scene.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/camera_noise.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/level/binary_door.h"
#include "game/level/final_result_scene.h"
#include "game/level/finish_line.h"
#include "game/level/ingredient_item.h"
#include "game/level/judge.h"
#include "game/level/level_object.h"
#include "game/level/main_camera.h"
#include "game/level/main_game_mgr.h"
#include "game/level/player_controller.h"
#include "game/scenes/character_models.h"
#include "game/scenes/level_templates.h"
#include "game/scenes/scene_layers.h"
#include "game/scenes/ui_templates.h"
#include "game/ui/atlas_mgr.h"
#include "game/ui/consts.h"

namespace {

using engine::GameObject;
using engine::World;

GameObject& Place(World& world, const char* name, engine::Transform* parent, glm::vec3 at) {
    GameObject& object = world.CreateGameObject(name, parent);
    object.GetTransform().SetLocalPosition(at);
    return object;
}

void AddSolidBox(World& world, const char* name, glm::vec3 at, glm::vec3 size, int layer) {
    GameObject& box = Place(world, name, nullptr, at);
    box.SetLayer(layer);
    box.AddComponent<engine::BoxCollider>().SetSize(size);
}

void BuildTrack(World& world) {
    const float middle = kTrackLength * 0.5f - 10.0f;
    AddSolidBox(world, "Ground", {0.0f, -0.5f, middle}, {2 * kTrackHalfWidth, 1.0f, kTrackLength}, kGroundLayer);
    AddSolidBox(world, "WallLeft", {-kTrackHalfWidth - 0.5f, 1.0f, middle}, {1.0f, 2.0f, kTrackLength}, 0);
    AddSolidBox(world, "WallRight", {kTrackHalfWidth + 0.5f, 1.0f, middle}, {1.0f, 2.0f, kTrackLength}, 0);
}

void LoadAtlases(World& world) {
    auto& atlases = world.CreateGameObject("AtlasMgr").AddComponent<AtlasMgr>();
    const auto load = [&world](const char* path) {
        return engine::SpriteAtlas::Load(world.GetResources(), path).value_or(engine::SpriteAtlas{});
    };
    atlases.IngredientIconAtlas = load("Atlas/IngredientIconAtlas");
    atlases.DishAtlas = load("Atlas/DishAtlas");
    atlases.FlagAtlas = load("Atlas/FlagAtlas");
    atlases.RankIconAtlas = load("Atlas/RankIconAtlas");
}

PlayerController& BuildCharacter(World& world, engine::Transform& camTarget) {
    GameObject& chef = Place(world, "Chef", nullptr, {0.0f, 0.0f, 0.0f});
    chef.SetTag(Consts::Tag::Player);
    BuildFigure(world, chef);
    auto& body = chef.AddComponent<engine::CharacterController>();
    body.SetRadius(0.4f);
    body.SetHeight(1.8f);
    body.SetCenter({0.0f, 0.9f, 0.0f});
    auto& animator = chef.AddComponent<engine::Animator>();
    AddRunnerClips(animator);

    auto& player = chef.AddComponent<PlayerController>();
    player.m_controlType = PlayerControlType::SlideMove;
    player.m_anim = &animator;
    player.m_animDicts = {{PlayerAnim::Idle, kIdleClip}, {PlayerAnim::Run, kRunClip}};
    player.m_characterController = &body;
    player.m_groundCheckTrans = &Place(world, "GroundCheck", &chef.GetTransform(), {0.0f, 0.0f, 0.0f}).GetTransform();
    player.m_groundMask = engine::LayerToMask(kGroundLayer);
    player.m_carryRoot = &Place(world, "CarryRoot", &chef.GetTransform(), {0.0f, 1.2f, 0.7f}).GetTransform();
    player.m_camTarget = &camTarget;

    // The template of the carried copies, kept out of the way.
    GameObject* carried = world.Instantiate(kIngredientItemTemplate);
    carried->SetName("CarriedItemTemplate");
    carried->GetTransform().SetLocalScale(glm::vec3(0.7f));
    carried->SetActive(false);
    player.m_ingredientItemObject = carried->GetComponent<IngredientItem>();
    return player;
}

GameObject& AddEmoji(World& world, GameObject& judge, const char* name, const char* emoji) {
    GameObject& bubble = world.CreateUIObject(name, &judge.GetTransform());
    bubble.GetTransform().SetLocalPosition({0.0f, 2.4f, 0.0f});
    bubble.GetTransform().SetLocalScale(glm::vec3(0.01f));
    auto& label = bubble.AddComponent<engine::Text>();
    label.SetText(emoji);
    label.SetFontSize(96);
    bubble.SetActive(false);
    return bubble;
}

Judge& BuildJudge(World& world, engine::Transform& stage) {
    GameObject& judgeObject = Place(world, "Judge", &stage, {0.0f, 0.0f, 3.0f});
    // Faces the arriving character.
    judgeObject.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    BuildFigure(world, judgeObject);
    auto& animator = judgeObject.AddComponent<engine::Animator>();
    AddJudgeClips(animator);
    auto& judge = judgeObject.AddComponent<Judge>();
    judge.m_anim = &animator;
    judge.m_animDicts = {{JudgeAnim::Idle, kIdleClip}, {JudgeAnim::Win, kWinClip}, {JudgeAnim::Lose, kLoseClip}};
    judge.m_emojiDicts = {{JudgeAnim::Win, &AddEmoji(world, judgeObject, "EmojiWin", "😋")},
                          {JudgeAnim::Lose, &AddEmoji(world, judgeObject, "EmojiLose", "🤢")}};
    return judge;
}

FinalResultScene& BuildResultStage(World& world) {
    GameObject& stage = Place(world, "ResultStage", nullptr, {0.0f, 0.0f, kFirstDoorZ});
    auto& result = stage.AddComponent<FinalResultScene>();

    GameObject& finishLine = Place(world, "FinishLine", &stage.GetTransform(), {0.0f, 0.0f, -kFinishLineBeforeStage});
    auto& trigger = finishLine.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({2 * kTrackHalfWidth, 3.0f, 0.5f});
    trigger.SetCenter({0.0f, 1.5f, 0.0f});
    finishLine.AddComponent<FinishLine>();

    Place(world, "Table", &stage.GetTransform(), {0.0f, 0.5f, 1.5f}).GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    GameObject& plate = Place(world, "FoodRoot", &stage.GetTransform(), {0.0f, 1.1f, 1.5f});
    GameObject& dish = world.CreateUIObject("DishImg", &plate.GetTransform());
    dish.GetTransform().SetLocalScale(glm::vec3(0.01f));
    static_cast<engine::RectTransform&>(dish.GetTransform()).SetSizeDelta({120, 120});
    result.m_dishImg = &dish.AddComponent<engine::Image>();
    result.m_foodRoot = &plate;

    GameObject& effect = Place(world, "FoodSpawnEffect", &stage.GetTransform(), {0.0f, 1.2f, 1.5f});
    auto& sparkles = effect.AddComponent<engine::ParticleSystem>();
    sparkles.SetRateOverTime(30.0f);
    effect.SetActive(false);
    result.m_foodSpawnEffect = &effect;

    result.m_judge = &BuildJudge(world, stage.GetTransform());

    // The view of the result: behind and above the arriving character, onto the plate.
    GameObject& finalView = Place(world, "FinalCam", &stage.GetTransform(), {2.5f, 3.5f, -9.0f});
    auto& finalCam = finalView.AddComponent<engine::VirtualCamera>();
    finalCam.SetPriority(20);
    finalCam.SetLookAt(&plate.GetTransform());
    finalCam.SetEnabled(false);
    return result;
}

void BuildCameraRig(World& world, engine::Transform& camTarget, engine::VirtualCamera& finalCam) {
    GameObject& rig = world.CreateGameObject("CameraRig");
    auto& mainCamera = rig.AddComponent<MainCamera>();
    GameObject& lens = Place(world, "MainCamera", &rig.GetTransform(), {0.0f, 6.0f, -8.0f});
    lens.SetTag("MainCamera");
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.SetBackgroundColor({0.55f, 0.78f, 0.95f, 1.0f});
    lens.AddComponent<engine::CameraBrain>().SetDefaultBlend({engine::CameraBlendStyle::EaseInOut, 1.2f});

    // Behind and above the runner, looking a little ahead of it.
    GameObject& followView = Place(world, "FollowCam", &rig.GetTransform(), {0.0f, 6.0f, -8.0f});
    auto& follow = followView.AddComponent<engine::VirtualCamera>();
    follow.SetFollow(&camTarget);
    follow.SetFollowOffset({0.0f, 5.0f, -7.5f});
    follow.SetLookAt(&camTarget);
    follow.SetLookAtOffset({0.0f, 0.0f, 4.0f});
    // Still until something shakes it.
    auto& noise = followView.AddComponent<engine::CameraNoise>();
    noise.SetAmplitudeGain(0.0f);
    noise.SetFrequencyGain(0.0f);

    mainCamera.m_camera = &camera;
    mainCamera.m_finalCam = &finalCam;
    mainCamera.noise = &noise;
}

}  // namespace

void BuildMainGameScene(World& world) {
    BuildTrack(world);
    LoadAtlases(world);
    BuildUIMgr(world);

    GameObject& camTarget = Place(world, "CamTarget", nullptr, {0.0f, 1.0f, 0.0f});
    BuildCharacter(world, camTarget.GetTransform());

    FinalResultScene& stage = BuildResultStage(world);
    BuildCameraRig(world, camTarget.GetTransform(),
                   *stage.GetGameObject().GetTransform().Find("FinalCam")->GetGameObject().GetComponent<engine::VirtualCamera>());

    auto& level = world.CreateGameObject("LevelObject").AddComponent<LevelObject>();
    level.m_initPos = &Place(world, "InitPos", &level.GetTransform(), {0.0f, 0.0f, kFirstDoorZ}).GetTransform();
    level.m_finalResultScene = &stage;
    GameObject* door = world.Instantiate(kBinaryDoorTemplate);
    door->SetName("BinaryDoorTemplate");
    door->SetActive(false);
    level.m_binaryDoorObject = door->GetComponent<BinaryDoor>();

    GameObject& debugMark = world.CreateGameObject("DebugTransition");
    auto& game = world.CreateGameObject("MainGameMgr").AddComponent<MainGameMgr>();
    game.m_transitionObj = &debugMark;
    game.m_finalResultScene = &stage;
    game.m_levelObject = &level;
}
