/*
 * Builds count gates and the balls they act on. A gate is a trigger box with a ChangeCountArea, a
 * labelled board above it and a see-through panel between posts; its action picks the colour of
 * both board and panel. RegisterGateTemplates wraps BuildChangeCountArea for the rows of kGates,
 * while a course may call it directly with its own clone name and width. Gates and countable
 * objects meet through a shared tag and layer, and a gate names its clone's template rather than
 * holding an object.
 */
#include "game/scenes/gate_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_effects.h"
#include "game/level/change_count_area.h"
#include "game/fx/near_camera_ui_fade.h"
#include "game/level/change_count_obj.h"
#include "game/scenes/mesh_builders.h"
#include "game/scenes/palette.h"

#include <array>

namespace {

using engine::GameObject;
using engine::World;

struct GateTemplate {
    const char* path;
    ChangeCountAction action;
    int32_t value;
};

// Raise the 7 when a row is added: a longer list does not compile, and a shorter one leaves a row
// with a null path, which registration would then use.
constexpr std::array<GateTemplate, 7> kGates{{
    {"Gate/Multiple2", ChangeCountAction::Multiple, 2},
    {"Gate/Multiple3", ChangeCountAction::Multiple, 3},
    {"Gate/Add5", ChangeCountAction::Add, 5},
    {"Gate/Add10", ChangeCountAction::Add, 10},
    {"Gate/Sub3", ChangeCountAction::Sub, 3},
    {"Gate/Sub5", ChangeCountAction::Sub, 5},
    {"Gate/Divide2", ChangeCountAction::Divide, 2},
}};

constexpr float kGateHeight = 3.0f;
constexpr float kGateDepth = 0.5f;
// The label board is world-space UI: 100 units to one metre.
constexpr float kBoardScale = 0.01f;
constexpr float kBoardHeight = 90.0f;
// A gate that grows the group is teal, one that shrinks it coral; its panel lets the track show
// through.
constexpr float kPanelAlpha = 0.4f;
constexpr glm::vec4 kGrowBoard = palette::kWin;
constexpr glm::vec4 kShrinkBoard = palette::kLose;
// A gate fades away as the runner passes through it, as a door's frame does, so that it never
// sweeps over the runner and the coins behind it: the panel and posts as the runner reaches
// them, the board over them a little before.
constexpr float kPanelFadeFrom = 9.5f;
constexpr float kPanelFadeTo = 8.4f;
constexpr float kBoardFadeFrom = 8.8f;
constexpr float kBoardFadeTo = 7.4f;

glm::vec4 BoardColor(ChangeCountAction action) {
    // An action added to the enum later falls to the shrinking colour unless it is listed here.
    const bool grows = action == ChangeCountAction::Multiple || action == ChangeCountAction::Add;
    return grows ? kGrowBoard : kShrinkBoard;
}

// The board over the gate with its label; returns the label.
engine::RichText& AddLabelBoard(World& world, GameObject& gate, ChangeCountAction action, float halfWidth) {
    // Metres become canvas units: with halfWidth 3.2 the board is 6.4 / 0.01 = 640 units wide, and
    // its 90 units of height make 0.9 metres.
    const glm::vec2 boardSize{2 * halfWidth / kBoardScale, kBoardHeight};
    GameObject& board = world.CreateUIObject("Board", &gate.GetTransform());
    board.GetTransform().SetLocalPosition({0.0f, kGateHeight + 0.5f, 0.0f});
    board.GetTransform().SetLocalScale(glm::vec3(kBoardScale));
    static_cast<engine::RectTransform&>(board.GetTransform()).SetSizeDelta(boardSize);
    auto& fade = board.AddComponent<NearCameraUIFade>();
    // The group is on the board, and the label is the board's child, so one fade covers both.
    fade.m_group = &board.AddComponent<engine::CanvasGroup>();
    fade.m_fadeFrom = kBoardFadeFrom;
    fade.m_fadeTo = kBoardFadeTo;
    auto& boardImage = board.AddComponent<engine::Image>();
    boardImage.SetColor(BoardColor(action));
    boardImage.SetCornerRadius(30.0f);

    GameObject& labelObject = world.CreateUIObject("ActionTxt", &board.GetTransform());
    static_cast<engine::RectTransform&>(labelObject.GetTransform()).SetSizeDelta(boardSize);
    auto& label = labelObject.AddComponent<engine::RichText>();
    label.SetFontSize(72);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(palette::kWhite);
    labelObject.AddComponent<engine::Outline>().SetEffectColor(palette::kInk);
    // The text is still unset; the gate gets the label as m_actionTxt.
    return label;
}

// The gate's see-through panel across the track between two white posts.
void AddGateLook(World& world, GameObject& gate, ChangeCountAction action, float halfWidth) {
    glm::vec4 panel = BoardColor(action);
    panel.w = kPanelAlpha;
    // Panel and posts hang under a frame of their own, so that they fade over different distances
    // from the board.
    GameObject& frame = world.CreateGameObject("Frame", &gate.GetTransform());
    mesh_builders::MeshPart(world, "Panel", frame, engine::PrimitiveMesh::Box, {0.0f, kGateHeight / 2, 0.0f},
                            {2 * halfWidth, kGateHeight, 0.08f}, mesh_builders::Flat(panel));
    // Centred at 1.65 and 3.3 tall, a post runs from the ground to 0.3 above the panel's top.
    for (const float side : {-1.0f, 1.0f})
        mesh_builders::FramedBox(world, "Post", frame, {side * halfWidth, kGateHeight / 2 + 0.15f, 0.0f},
                                 {0.22f, kGateHeight + 0.3f, 0.22f});
    mesh_builders::FadeNearCamera(frame, kPanelFadeFrom, kPanelFadeTo);
}

GameObject& BuildCountObj(World& world) {
    GameObject& root = world.CreateGameObject("CountObj");
    root.SetTag(kCountObjTag);
    root.SetLayer(kCountObjLayer);
    root.AddComponent<ChangeCountObj>();
    // A trigger, so a crowd of them never blocks the runner.
    auto& body = root.AddComponent<engine::SphereCollider>();
    body.SetIsTrigger(true);
    body.SetRadius(0.4f);
    // The centre's height equals the radius, so the trigger touches the ground and matches the
    // 0.8-wide ball.
    body.SetCenter({0.0f, 0.4f, 0.0f});
    mesh_builders::MeshPart(world, "Ball", root, engine::PrimitiveMesh::Sphere, {0.0f, 0.4f, 0.0f}, glm::vec3(0.8f),
                            mesh_builders::Lit(palette::kGold));
    mesh_builders::AddShadow(root, 0.4f);
    return root;
}

}  // namespace

GameObject& BuildChangeCountArea(World& world, ChangeCountAction action, int32_t value,
                                 const std::string& cloneObjName, float halfWidth) {
    World::BuildScope build(world);
    GameObject& root = world.CreateGameObject("ChangeCountArea");
    auto& gate = root.AddComponent<ChangeCountArea>();
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    // The trigger is 0.5 deep against the panel's 0.08, and centred at half its height so that it
    // reaches from the ground to 3 metres.
    trigger.SetSize({2 * halfWidth, kGateHeight, kGateDepth});
    trigger.SetCenter({0.0f, kGateHeight / 2, 0.0f});

    // Tag and layer must match what BuildCountObj and BuildCrowdCoin put on their roots; the mask
    // holds layers as bits, hence the conversion.
    gate.m_triggerTag = kCountObjTag;
    gate.m_triggerMask = engine::LayerToMask(kCountObjLayer);
    gate.m_action = action;
    gate.m_actionValue = value;
    gate.CloneObjName = cloneObjName;
    gate.m_actionTxt = &AddLabelBoard(world, root, action, halfWidth);
    AddGateLook(world, root, action, halfWidth);
    return root;
}

void RegisterGateTemplates(World& world) {
    world.RegisterTemplate(kCountObjTemplate, BuildCountObj);
    for (const GateTemplate& gate : kGates)
        world.RegisterTemplate(gate.path, [gate](World& w) -> GameObject& {
            // The row is captured by value; the clone name and width left out here default to
            // kCountObjTemplate and kGateHalfWidth.
            return BuildChangeCountArea(w, gate.action, gate.value);
        });
}
