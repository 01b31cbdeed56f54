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
#include "engine/render/scene_lighting.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/fx/image_mirror.h"
#include "game/fx/pickup_feedback.h"
#include "game/fx/pop_in_look.h"
#include "game/level/binary_door.h"
#include "game/level/chef_stumble.h"
#include "game/level/control_settings.h"
#include "game/level/final_result_scene.h"
#include "game/level/finish_line.h"
#include "game/level/ingredient_item.h"
#include "game/level/judge.h"
#include "game/level/level_object.h"
#include "game/level/level_progress_follower.h"
#include "game/level/main_camera.h"
#include "game/level/main_game_mgr.h"
#include "game/level/map_pattern_mgr.h"
#include "game/level/player_controller.h"
#include "game/scenes/character_models.h"
#include "game/scenes/coin_course_builder.h"
#include "game/scenes/baked_sprites.h"
#include "game/scenes/edge_flash_builder.h"
#include "game/scenes/level_recipes.h"
#include "game/scenes/level_templates.h"
#include "game/scenes/main_game_tuning.h"
#include "game/scenes/mesh_builders.h"
#include "game/scenes/palette.h"
#include "game/scenes/particle_looks.h"
#include "game/scenes/rivals_builder.h"
#include "game/scenes/ui_builders.h"
#include "game/scenes/scene_layers.h"
#include "game/scenes/ui_templates.h"
#include "game/ui/atlas_mgr.h"
#include "game/ui/consts.h"
#include "game/ui/ui_mgr.h"

namespace {

using engine::GameObject;
using engine::PrimitiveMesh;
using engine::World;
using namespace mesh_builders;

constexpr float kCarryRootScale = 0.35f;
constexpr float kChefRadius = 0.4f;
// Each carried tile flies from the tray onto the plate, a moment after the one below it.
constexpr FlightShape kServeFlight{.flyTime = 0.3f, .endScale = 0.4f};

GameObject& Place(World& world, const char* name, engine::Transform* parent, glm::vec3 at) {
    GameObject& object = world.CreateGameObject(name, parent);
    object.GetTransform().SetLocalPosition(at);
    return object;
}

GameObject& AddSolidBox(World& world, const char* name, glm::vec3 at, glm::vec3 size, int layer) {
    GameObject& box = Place(world, name, nullptr, at);
    box.SetLayer(layer);
    box.AddComponent<engine::BoxCollider>().SetSize(size);
    return box;
}

// The track's looks come in pieces of this length: the fog is worked out at a mesh's corners,
// so one piece the track's whole length would fade everywhere into the far end's fog.
constexpr float kTrackPiece = 20.0f;
constexpr int kTrackPieces = static_cast<int>(kTrackLength / kTrackPiece);

// The centre of each piece along the track, from the object's centre.
float PieceZ(int piece) { return (static_cast<float>(piece) + 0.5f) * kTrackPiece - kTrackLength * 0.5f; }

// A side wall with its top edge, the whole length of the track; the wall's origin is its centre.
// Unlit: the left wall's face looks away from the light and would be a muddy dark.
void AddWallLook(World& world, GameObject& wall) {
    for (int piece = 0; piece < kTrackPieces; ++piece)
        CappedBlock(world, wall, {0.0f, -1.0f, PieceZ(piece)}, {1.0f, 2.1f, kTrackPiece}, 0.1f, false);
}

void BuildTrack(World& world) {
    const float middle = kTrackLength * 0.5f - 10.0f;
    GameObject& ground =
        AddSolidBox(world, "Ground", {0.0f, -0.5f, middle}, {2 * kTrackHalfWidth, 1.0f, kTrackLength}, kGroundLayer);
    // Cross stripes every 2 units show the speed.
    engine::Material floor = Flat(palette::kFloor);
    floor.stripeColor = glm::vec3(palette::kFloorStripe);
    floor.stripePeriod = 2.0f;
    floor.stripeWidth = 2.0f * 5.0f / 16.0f;
    for (int piece = 0; piece < kTrackPieces; ++piece)
        MeshPart(world, "Floor", ground, PrimitiveMesh::Plane, {0.0f, 0.5f, PieceZ(piece)},
                 {2 * kTrackHalfWidth, 1.0f, kTrackPiece}, floor);
    AddWallLook(world, AddSolidBox(world, "WallLeft", {-kTrackHalfWidth - 0.5f, 1.0f, middle}, {1.0f, 2.0f, kTrackLength}, 0));
    AddWallLook(world, AddSolidBox(world, "WallRight", {kTrackHalfWidth + 0.5f, 1.0f, middle}, {1.0f, 2.0f, kTrackLength}, 0));
}

// A warm light from above, in front and to the left, soft ambient, and fog into the sky's
// horizon so the track fades instead of ending.
void BuildLighting(World& world) {
    engine::LightingSettings& light = world.CreateGameObject("SceneLighting").AddComponent<engine::SceneLighting>().Settings();
    light.lightDirection = glm::normalize(glm::vec3(0.35f, -0.6f, 0.72f));
    light.lightColor = {1.0f, 0.96f, 0.88f};
    light.ambientColor = {0.47f, 0.46f, 0.45f};
    light.skyHorizonColor = palette::kSkyHorizon;
    light.skyTopColor = palette::kSkyTop;
    light.fogColor = palette::kSkyHorizon;
    light.fogStart = 35.0f;
    light.fogEnd = 110.0f;
}

// In the order a level first draws them.
constexpr const char* kIngredientAtlas = "Atlas/IngredientIconAtlas";
constexpr const char* kFlagAtlas = "Atlas/FlagAtlas";
constexpr const char* kDishAtlas = "Atlas/DishAtlas";
constexpr const char* kRankAtlas = "Atlas/RankIconAtlas";

// Once a world: the atlases outlive the level, so that a new level neither decodes
// their pages again nor hands the driver new copies of them.
void LoadAtlases(World& world) {
    if (world.FindObjectOfType<AtlasMgr>()) return;
    GameObject& holder = world.CreateGameObject("AtlasMgr");
    world.DontDestroyOnLoad(holder);
    auto& atlases = holder.AddComponent<AtlasMgr>();
    const auto load = [&world](const char* path) {
        return engine::SpriteAtlas::Load(world.GetResources(), path).value_or(engine::SpriteAtlas{});
    };
    atlases.IngredientIconAtlas = load(kIngredientAtlas);
    atlases.DishAtlas = load(kDishAtlas);
    atlases.FlagAtlas = load(kFlagAtlas);
    atlases.RankIconAtlas = load(kRankAtlas);
}

constexpr FigureLook kChefLook{palette::kWhite, palette::kInk, palette::kWhite, std::nullopt};
constexpr FigureLook kJudgeLook{palette::kInk, palette::kInk, palette::kInk, palette::kTomato};

// The tray the chef holds up on its raised right hand, as a waiter does, where the stack stays
// in view beside its head; and the carry root on it. The root is scaled so the stack's spacing
// of 1.5 of its units is one carried tile's height.
GameObject& BuildTray(World& world, GameObject& chef) {
    constexpr glm::vec3 kTrayAt{0.63f, 1.74f, 0.05f};
    MeshPart(world, "Tray", chef, PrimitiveMesh::Cylinder, kTrayAt - glm::vec3(0.0f, 0.03f, 0.0f),
             {0.95f, 0.03f, 0.85f}, Lit(palette::kSand));
    GameObject& carryRoot = Place(world, "CarryRoot", &chef.GetTransform(), kTrayAt);
    carryRoot.GetTransform().SetLocalScale(glm::vec3(kCarryRootScale));
    return carryRoot;
}

PlayerController& BuildCharacter(World& world, engine::Transform& camTarget) {
    GameObject& chef = Place(world, "Chef", nullptr, {0.0f, 0.0f, 0.0f});
    chef.SetTag(Consts::Tag::Player);
    BuildFigure(world, chef, kChefLook);
    auto& body = chef.AddComponent<engine::CharacterController>();
    body.SetRadius(kChefRadius);
    body.SetHeight(1.8f);
    body.SetCenter({0.0f, 0.9f, 0.0f});
    auto& animator = chef.AddComponent<engine::Animator>();
    AddRunnerClips(animator);

    auto& player = chef.AddComponent<PlayerController>();
    // The player's choice from the pause window, else sliding.
    player.m_controlType = ControlSettings::Stored(PlayerControlType::SlideMove);
    player.m_rotateSpeed = kMainGameTuning.slideRotateSpeed;
    player.m_dragUnitsPerScreenWidth = kMainGameTuning.dragUnitsPerScreenWidth;
    player.m_dragReach = kTrackHalfWidth - kChefRadius;
    player.m_dragFollowRate = kMainGameTuning.dragFollowRate;
    player.m_dragTopSideSpeed = kMainGameTuning.dragTopSideSpeed;
    player.m_anim = &animator;
    player.m_animDicts = {{PlayerAnim::Idle, kIdleClip}, {PlayerAnim::Run, kRunClip}};
    player.m_characterController = &body;
    player.m_groundCheckTrans = &Place(world, "GroundCheck", &chef.GetTransform(), {0.0f, 0.0f, 0.0f}).GetTransform();
    player.m_groundMask = engine::LayerToMask(kGroundLayer);
    player.m_carryRoot = &BuildTray(world, chef).GetTransform();
    player.m_camTarget = &camTarget;
    chef.AddComponent<ChefStumble>().m_player = &player;

    // The template of the carried copies, kept out of the way.
    GameObject* carried = world.Instantiate(kCarriedItemTemplate);
    carried->SetName("CarriedItemTemplate");
    carried->SetActive(false);
    player.m_ingredientItemObject = carried->GetComponent<IngredientItem>();
    return player;
}

// An emoji over the judge's hat, a little towards the dish, turned back to face the way the
// judge looks (a UI element faces along its -z).
GameObject& AddEmoji(World& world, GameObject& judge, const char* name, const char* emoji) {
    GameObject& bubble = ui_builders::Element(world, name, nullptr, {0, 0}, {120, 120});
    bubble.GetTransform().SetParent(&judge.GetTransform(), false);
    bubble.GetTransform().SetLocalPosition({-0.3f, 2.85f, 0.0f});
    bubble.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    bubble.GetTransform().SetLocalScale(glm::vec3(0.01f));
    ui_builders::AddLabel(bubble, emoji, 72, palette::kWhite);
    bubble.AddComponent<PopInLook>();
    bubble.SetActive(false);
    return bubble;
}

Judge& BuildJudge(World& world, engine::Transform& stage) {
    // Behind the counter, to the left of the dish's picture so that it never hides the face.
    GameObject& judgeObject = Place(world, "Judge", &stage, {-0.85f, 0.0f, 3.0f});
    // Faces the arriving character.
    judgeObject.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    BuildFigure(world, judgeObject, kJudgeLook);
    auto& animator = judgeObject.AddComponent<engine::Animator>();
    AddJudgeClips(animator);
    auto& judge = judgeObject.AddComponent<Judge>();
    judge.m_anim = &animator;
    judge.m_animDicts = {{JudgeAnim::Idle, kIdleClip}, {JudgeAnim::Win, kWinClip}, {JudgeAnim::Lose, kLoseClip}};
    GameObject& winEmoji = AddEmoji(world, judgeObject, "EmojiWin", "😋");
    // Confetti bursts from over the judge's head when the win shows.
    GameObject& confetti = world.CreateGameObject("Confetti", &winEmoji.GetTransform());
    confetti.GetTransform().SetLocalPosition({0.0f, -60.0f, 0.0f});
    particle_looks::Confetti(confetti.AddComponent<engine::ParticleSystem>());
    judge.m_emojiDicts = {{JudgeAnim::Win, &winEmoji}, {JudgeAnim::Lose, &AddEmoji(world, judgeObject, "EmojiLose", "🤢")}};
    return judge;
}

// The checker strip across the track with a post and a checker flag on each side.
void AddFinishLineLook(World& world, GameObject& line) {
    MeshPart(world, "Strip", line, PrimitiveMesh::Plane, {0.0f, 0.02f, 0.0f}, {2 * kTrackHalfWidth, 1.0f, 1.0f},
             Flat(palette::kWhite, &baked_sprites::Checker(static_cast<int>(2 * kTrackHalfWidth))));
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kTrackHalfWidth - 0.3f);
        MeshPart(world, "Post", line, PrimitiveMesh::Cylinder, {x, 1.5f, 0.0f}, {0.22f, 1.5f, 0.22f},
                 Lit(palette::kWhite));
        MeshPart(world, "Flag", line, PrimitiveMesh::Quad, {x - side * 0.5f, 2.7f, 0.0f}, {0.9f, 0.55f, 1.0f},
                 Flat(palette::kWhite, &baked_sprites::Checker(4)));
    }
}

// The plate on the counter, and the dish's picture large on it, turned to the camera; served,
// they grow in with a little overshoot.
void BuildPlate(World& world, GameObject& plate, FinalResultScene& result) {
    plate.AddComponent<PopInLook>();
    MeshPart(world, "Plate", plate, PrimitiveMesh::Cylinder, {0.0f, -0.065f, 0.0f}, {1.2f, 0.03f, 1.2f},
             Lit(palette::kWhite));
    AddShadow(plate, 0.7f, 1.01f);
    // The image the stage sets stays hidden: the picture shows it in the world.
    GameObject& dish = ui_builders::Inactive(world.CreateUIObject("DishImg", &plate.GetTransform()));
    dish.GetTransform().SetLocalScale(glm::vec3(0.01f));
    static_cast<engine::RectTransform&>(dish.GetTransform()).SetSizeDelta({120, 120});
    auto& image = dish.AddComponent<engine::Image>();
    auto& picture = MeshPart(world, "DishPicture", plate, PrimitiveMesh::Quad, {0.0f, 0.62f, 0.0f}, glm::vec3(1.4f),
                             Flat(palette::kWhite));
    picture.SetFacesCamera(true);
    ImageMirror::Attach(plate, image, picture, ImageMirror::Copies::Picture);
    result.m_dishImg = &image;
    result.m_foodRoot = &plate;
}

FinalResultScene& BuildResultStage(World& world) {
    GameObject& stage = Place(world, "ResultStage", nullptr, {0.0f, 0.0f, kFirstDoorZ});
    auto& result = stage.AddComponent<FinalResultScene>();
    result.m_winCoins = kMainGameTuning.winCoins;

    GameObject& finishLine = Place(world, "FinishLine", &stage.GetTransform(), {0.0f, 0.0f, -kFinishLineBeforeStage});
    auto& trigger = finishLine.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({2 * kTrackHalfWidth, 3.0f, 0.5f});
    trigger.SetCenter({0.0f, 1.5f, 0.0f});
    finishLine.AddComponent<FinishLine>();
    AddFinishLineLook(world, finishLine);

    GameObject& counter = Place(world, "Table", &stage.GetTransform(), {0.0f, 0.0f, 1.5f});
    CappedBlock(world, counter, {}, {3.0f, 1.0f, 1.2f}, 0.06f);
    GameObject& plate = Place(world, "FoodRoot", &stage.GetTransform(), {0.5f, 1.1f, 1.5f});
    BuildPlate(world, plate, result);

    GameObject& effect = Place(world, "FoodSpawnEffect", &stage.GetTransform(), {0.5f, 1.2f, 1.5f});
    auto& sparkles = effect.AddComponent<engine::ParticleSystem>();
    sparkles.SetRateOverTime(30.0f);
    particle_looks::Sparkles(sparkles);
    effect.SetActive(false);
    result.m_foodSpawnEffect = &effect;

    result.m_judge = &BuildJudge(world, stage.GetTransform());

    // The view of the result: in front of the counter and above it, past the character that
    // stops at the finish line, onto the plate and the judge beside it, with room above the
    // judge for its emoji and the confetti.
    GameObject& finalView = Place(world, "FinalCam", &stage.GetTransform(), {0.1f, 3.0f, -3.4f});
    auto& finalCam = finalView.AddComponent<engine::VirtualCamera>();
    finalCam.SetPriority(20);
    finalCam.SetLookAt(&plate.GetTransform());
    finalCam.SetLookAtOffset({-0.4f, 0.3f, 0.6f});
    finalCam.SetEnabled(false);
    return result;
}

void BuildCameraRig(World& world, engine::Transform& camTarget, engine::VirtualCamera& finalCam) {
    GameObject& rig = world.CreateGameObject("CameraRig");
    auto& mainCamera = rig.AddComponent<MainCamera>();
    GameObject& lens = Place(world, "MainCamera", &rig.GetTransform(), {0.0f, 6.0f, -8.0f});
    lens.SetTag("MainCamera");
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.SetFieldOfView(kMainGameTuning.cameraFieldOfView);
    camera.SetBackgroundColor(palette::kSkyHorizon);
    // The way to the result rises over the chef, who stops at the finish line under it.
    lens.AddComponent<engine::CameraBrain>().SetDefaultBlend(
        {engine::CameraBlendStyle::EaseInOut, 1.2f, kMainGameTuning.resultViewRise});

    // Behind and above the runner, looking a little ahead of it.
    GameObject& followView = Place(world, "FollowCam", &rig.GetTransform(), {0.0f, 6.0f, -8.0f});
    auto& follow = followView.AddComponent<engine::VirtualCamera>();
    follow.SetFollow(&camTarget);
    follow.SetFollowOffset(kMainGameTuning.cameraFollowOffset);
    follow.SetLookAt(&camTarget);
    follow.SetLookAtOffset(kMainGameTuning.cameraLookAhead);
    // Still until something shakes it.
    auto& noise = followView.AddComponent<engine::CameraNoise>();
    noise.SetAmplitudeGain(0.0f);
    noise.SetFrequencyGain(0.0f);

    mainCamera.m_camera = &camera;
    mainCamera.m_finalCam = &finalCam;
    mainCamera.noise = &noise;
}

// The red edges of a wrong pickup over everything, the wobble of the stack, and the stack
// served onto the plate at the finish.
void BuildPickupFeedback(World& world, const UIMgr& ui, const FinalResultScene& stage) {
    auto& feedback = world.CreateGameObject("PickupFeedback").AddComponent<PickupFeedback>();
    feedback.m_edgeFlash = &AddEdgeFlash(world, ui.PopUpCanvas->GetGameObject());
    feedback.m_serveTo = stage.m_foodRoot.Get() ? &stage.m_foodRoot->GetTransform() : nullptr;
    feedback.m_serveFlight = kServeFlight;
}

}  // namespace

void ReadGameAtlasesAhead(World& world) {
    engine::SpriteAtlas::ReadAhead(world.GetResources(), {kIngredientAtlas, kFlagAtlas, kDishAtlas, kRankAtlas});
}

void BuildMainGameScene(World& world) {
    BuildLighting(world);
    BuildTrack(world);
    LoadAtlases(world);
    UIMgr& ui = BuildUIMgr(world);

    GameObject& camTarget = Place(world, "CamTarget", nullptr, {0.0f, kMainGameTuning.cameraTargetHeight, 0.0f});
    PlayerController& player = BuildCharacter(world, camTarget.GetTransform());
    BuildRivals(world, player.GetTransform(), ui.PopUpCanvas->GetTransform());

    FinalResultScene& stage = BuildResultStage(world);
    BuildPickupFeedback(world, ui, stage);
    BuildCameraRig(world, camTarget.GetTransform(),
                   *stage.GetGameObject().GetTransform().Find("FinalCam")->GetGameObject().GetComponent<engine::VirtualCamera>());

    auto& level = world.CreateGameObject("LevelObject").AddComponent<LevelObject>();
    level.m_initPos = &Place(world, "InitPos", &level.GetTransform(), {0.0f, 0.0f, kFirstDoorZ}).GetTransform();
    level.m_finalResultScene = &stage;
    level.m_mapPatternMgr = &level.GetGameObject().AddComponent<MapPatternMgr>();
    GameObject* door = world.Instantiate(kBinaryDoorTemplate);
    door->SetName("BinaryDoorTemplate");
    door->SetActive(false);
    level.m_binaryDoorObject = door->GetComponent<BinaryDoor>();
    BuildCoinGateCourse(world, level, stage, player.GetTransform());

    // Before the game's controller, whose first state it follows.
    auto& progress = world.CreateGameObject("LevelProgress").AddComponent<LevelProgressFollower>();
    progress.m_player = &player;
    progress.m_finishLine = stage.GetGameObject().GetTransform().Find("FinishLine");
    progress.m_finalResultScene = &stage;

    GameObject& debugMark = world.CreateGameObject("DebugTransition");
    auto& game = world.CreateGameObject("MainGameMgr").AddComponent<MainGameMgr>();
    game.m_transitionObj = &debugMark;
    game.m_finalResultScene = &stage;
    game.m_levelObject = &level;
    game.m_allLevelRecipeTypes = LevelRecipeTypes();
    game.m_hudCoinCountTime = kMainGameTuning.hudCoinCountTime;
    game.m_clearPathRules.trackHalfWidth = kTrackHalfWidth;
    game.m_clearPathRules.runnerRadius = kChefRadius;
}
