/*
 * Sets up the coin crowd's run from the gates to the multiplier strip. Two templates, the crowd
 * coin and the strip's step, are registered by name, and the crowd, the gates and the strip refer
 * to them by those names. BuildCoinGateCourse makes one crowd and one strip and hands the same
 * pair to the course on the level's object and to the final stage, so both work on the same coins.
 * The templates have to be registered before anything clones them.
 */
#include "game/scenes/coin_course_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/change_count_area.h"
#include "game/level/coin_crowd.h"
#include "game/level/coin_gate_course.h"
#include "game/level/crowd_coin.h"
#include "game/level/final_result_scene.h"
#include "game/level/level_object.h"
#include "game/level/multiplier_strip.h"
#include "game/scenes/gate_templates.h"
#include "game/scenes/main_game_scene.h"
#include "game/scenes/main_game_tuning.h"
#include "game/scenes/mesh_builders.h"
#include "game/scenes/palette.h"
#include "game/scenes/scene_layers.h"
#include "game/scenes/ui_builders.h"

namespace {

using engine::GameObject;
using engine::World;
using namespace mesh_builders;

// The crowd's pool and the course's gates both use this name, so a coin that a gate adds is of the
// same kind as the crowd's own.
const std::string kCrowdCoinTemplate = "Gate/CrowdCoin";
const std::string kMultiplierStepTemplate = "Gate/MultiplierStep";

constexpr float kCoinRadius = 0.19f;
// The gates' search for the group around an entering coin reaches the whole crowd, so that an
// add, subtract or divide gate acts on all of it at once.
constexpr float kCrowdGateRange = 16.0f;
// World-space UI: 100 units to one metre.
constexpr float kUIScale = 0.01f;

// A small gold coin standing on its edge, its face to the camera behind the chef.
GameObject& BuildCrowdCoin(World& world) {
    GameObject& root = world.CreateGameObject("CrowdCoin");
    // BuildChangeCountArea sets its gates to look for this tag and this layer; a coin lacking
    // either would not count at a gate.
    root.SetTag(kCountObjTag);
    root.SetLayer(kCountObjLayer);
    root.AddComponent<CrowdCoin>();
    auto& body = root.AddComponent<engine::SphereCollider>();
    body.SetIsTrigger(true);
    body.SetRadius(kCoinRadius);
    // Raised by its own radius, so the lowest point is at the root's ground level: 0.19 - 0.19 =
    // 0.
    body.SetCenter({0.0f, kCoinRadius, 0.0f});
    engine::MeshRenderer& face = MeshPart(world, "Coin", root, engine::PrimitiveMesh::Cylinder, {0.0f, kCoinRadius, 0.0f},
                                          {2 * kCoinRadius, 0.03f, 2 * kCoinRadius}, Lit(palette::kGold));
    // A cylinder's round faces point up and down; the quarter turn about x points them along z,
    // and the 0.03 height becomes the coin's thickness.
    face.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    AddShadow(root, kCoinRadius);
    return root;
}

// One step of the strip: a tile a unit square on the ground and its multiplier lying on it by
// either wall (the strip sets where), read from behind the chef.
GameObject& BuildMultiplierStep(World& world) {
    GameObject& root = world.CreateGameObject("MultiplierStep");
    MeshPart(world, "Tile", root, engine::PrimitiveMesh::Plane, {0.0f, 0.03f, 0.0f}, glm::vec3(1.0f),
             Flat(palette::kWhite));
    for (const char* name : {"LabelLeft", "LabelRight"}) {
        GameObject& label = world.CreateUIObject(name, &root.GetTransform());
        // Lies 0.02 above the tile, so that the two flat surfaces do not fight over depth.
        label.GetTransform().SetLocalPosition({0.0f, 0.05f, 0.0f});
        label.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        label.GetTransform().SetLocalScale(glm::vec3(kUIScale));
        // 140 units at a scale of 0.01 make 1.4 metres a side, before any scale of the step
        // itself.
        static_cast<engine::RectTransform&>(label.GetTransform()).SetSizeDelta({140, 140});
        ui_builders::AddOutlinedLabel(label, "x1", 100, 4.0f).SetWrap(false);
    }
    return root;
}

// The gold pill over the crowd with its count.
void AddCountTag(World& world, GameObject& crowdObject, CoinCrowd& crowd) {
    GameObject& tag = world.CreateUIObject("CountTag", &crowdObject.GetTransform());
    tag.GetTransform().SetLocalScale(glm::vec3(kUIScale));
    static_cast<engine::RectTransform&>(tag.GetTransform()).SetSizeDelta({150, 80});
    ui_builders::AddImage(tag, palette::kGold, 40.0f);
    GameObject& count = ui_builders::Stretched(world, "Count", &tag);
    crowd.m_countTxt = &ui_builders::AddLabel(count, "0", 60, palette::kInk);
    // No position is set here: the crowd gets the tag's transform as well as the number to fill
    // in.
    crowd.m_countTag = &tag.GetTransform();
}

}  // namespace

void RegisterCoinCourseTemplates(World& world) {
    world.RegisterTemplate(kCrowdCoinTemplate, BuildCrowdCoin);
    world.RegisterTemplate(kMultiplierStepTemplate, BuildMultiplierStep);
}

void BuildCoinGateCourse(World& world, LevelObject& level, FinalResultScene& stage, engine::Transform& chef) {
    GameObject& crowdObject = world.CreateGameObject("CoinCrowd");
    auto& crowd = crowdObject.AddComponent<CoinCrowd>();
    crowd.m_coinPool = kCrowdCoinTemplate;
    crowd.m_leader = &chef;
    crowd.m_pileHalfWidth = kTrackHalfWidth - 0.6f;
    AddCountTag(world, crowdObject, crowd);

    GameObject& stripObject = world.CreateGameObject("MultiplierStrip");
    auto& strip = stripObject.AddComponent<MultiplierStrip>();
    strip.m_stepTemplate = kMultiplierStepTemplate;
    strip.m_lowColour = palette::kMint;
    strip.m_highColour = palette::kGold;
    strip.m_halfWidth = kTrackHalfWidth;
    strip.m_crowd = &crowd;
    strip.m_coinsPerStep = kMainGameTuning.crowdCoinsPerStep;

    auto& course = level.GetGameObject().AddComponent<CoinGateCourse>();
    // Captures nothing and takes the world as an argument, so the course can call it long after
    // this function has returned.
    course.m_buildGate = [](World& w, ChangeCountAction action, int32_t value, float halfWidth) -> GameObject& {
        GameObject& gate = BuildChangeCountArea(w, action, value, kCrowdCoinTemplate, halfWidth);
        // Set on the course's gates only; gates from RegisterGateTemplates keep ChangeCountArea's
        // own range.
        gate.GetComponent<ChangeCountArea>()->m_triggerRange = kCrowdGateRange;
        return gate;
    };
    course.m_trackHalfWidth = kTrackHalfWidth;
    course.m_finishLineBeforeStage = kFinishLineBeforeStage;
    course.m_startCoins = kMainGameTuning.crowdStartCoins;
    course.m_crowd = &crowd;
    course.m_strip = &strip;
    level.m_coinGateCourse = &course;

    stage.m_coinCrowd = &crowd;
    stage.m_multiplierStrip = &strip;
}
