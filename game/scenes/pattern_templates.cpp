/*
 * Builds the template for the obstacle pattern and registers it with the world under the pattern
 * type's name. One root object carries the trigger box, the Obstacle component and a child "look"
 * for each of the four kinds listed in BuildObstacle. The looks take their measures from ShapeOf,
 * where size.x is the width, size.y the depth along z and height the y extent, so a change of
 * shape carries over to the meshes. Every look is built inactive and handed to Obstacle by its
 * kind.
 */
#include "game/scenes/pattern_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/level/obstacle.h"
#include "game/level/pattern_type.h"
#include "game/scenes/mesh_builders.h"
#include "game/scenes/palette.h"

#include <string>

namespace {

using engine::GameObject;
using engine::PrimitiveMesh;
using engine::World;
using namespace mesh_builders;

constexpr glm::vec4 kWood = palette::Rgb(0xE8B57A);
constexpr glm::vec4 kSauce = palette::Rgb(0xC8553D);
constexpr glm::vec4 kPanSteel = palette::Rgb(0x4A4E69);

GameObject& Look(World& world, GameObject& root, ObstacleKind kind) {
    GameObject& look = world.CreateGameObject(std::string(EnumHelper::Name(kind)), &root.GetTransform());
    // Hidden from the start, otherwise a new obstacle would show all its looks on top of each
    // other; the wanted one has to be switched on.
    look.SetActive(false);
    return look;
}

// A low kitchen counter.
void BuildCounter(World& world, GameObject& look) {
    const ObstacleShape& shape = ShapeOf(ObstacleKind::Counter);
    // The empty base puts the block's bottom centre at the look's origin, on the ground.
    CappedBlock(world, look, {}, {shape.size.x, shape.height, shape.size.y}, 0.1f);
}

// A rolling pin lying across the track, its handles darker.
void BuildRollingPin(World& world, GameObject& look) {
    const ObstacleShape& shape = ShapeOf(ObstacleKind::RollingPin);
    const float radius = shape.height / 2;
    const float handle = 0.35f;
    // The handles are taken out of the shape's width, so the whole pin fits in it. With a width of
    // 3 the barrel is 2.3 long, the handle centres lie at 1.325 on either side, and their outer
    // ends reach 1.325 + 0.175 = 1.5, half the width.
    const float barrel = shape.size.x - 2 * handle;
    auto& body = MeshPart(world, "Barrel", look, PrimitiveMesh::Cylinder, {0.0f, radius, 0.0f},
                          {shape.height, barrel / 2, shape.height}, Lit(kWood));
    // The quarter turn about z lays the cylinder's y axis across the track, so the y scale sets
    // its length. That scale is half the wanted length because the cylinder mesh is two units
    // tall.
    body.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    for (const float side : {-1.0f, 1.0f}) {
        auto& grip = MeshPart(world, "Handle", look, PrimitiveMesh::Cylinder,
                              {side * (barrel + handle) / 2, radius, 0.0f}, {0.16f, handle / 2, 0.16f},
                              Lit(palette::kTerracotta));
        grip.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    }
    AddShadow(look, shape.size.x / 2);
}

// A puddle of sauce with a few drops around it.
void BuildSpill(World& world, GameObject& look) {
    const ObstacleShape& shape = ShapeOf(ObstacleKind::Spill);
    // The disc's centre is 0.02 up with a half thickness of 0.01, which keeps its underside just
    // off the floor.
    MeshPart(world, "Puddle", look, PrimitiveMesh::Cylinder, {0.0f, 0.02f, 0.0f},
             {shape.size.x, 0.01f, shape.size.y}, Lit(kSauce));
    MeshPart(world, "Drop", look, PrimitiveMesh::Cylinder, {shape.size.x * 0.55f, 0.02f, 0.4f}, {0.3f, 0.01f, 0.25f},
             Lit(kSauce));
    MeshPart(world, "Drop", look, PrimitiveMesh::Cylinder, {-shape.size.x * 0.5f, 0.02f, -0.5f},
             {0.22f, 0.01f, 0.2f}, Lit(kSauce));
}

// A frying pan sliding on the floor, its handle towards the runner.
void BuildPan(World& world, GameObject& look) {
    const ObstacleShape& shape = ShapeOf(ObstacleKind::Pan);
    MeshPart(world, "Pan", look, PrimitiveMesh::Cylinder, {0.0f, shape.height / 2, 0.0f},
             {shape.size.x, shape.height / 2, shape.size.y}, Lit(kPanSteel));
    // Its underside rests on the pan's top and its upper face lies 0.01 higher, so the two faces
    // don't flicker in the same plane.
    MeshPart(world, "Inside", look, PrimitiveMesh::Cylinder, {0.0f, shape.height + 0.005f, 0.0f},
             {shape.size.x * 0.8f, 0.005f, shape.size.y * 0.8f}, Lit(palette::kInk));
    // Half the handle's length of 0.7 is added to the pan's radius, so its near end meets the rim
    // and it sticks out 0.7 towards -z, beyond the shape's depth.
    MeshPart(world, "Handle", look, PrimitiveMesh::Box, {0.0f, shape.height * 0.8f, -shape.size.y / 2 - 0.35f},
             {0.14f, 0.1f, 0.7f}, Lit(palette::kInk));
    AddShadow(look, shape.size.x / 2);
}

GameObject& BuildObstacle(World& world) {
    GameObject& root = world.CreateGameObject(std::string(EnumHelper::Name(PatternType::Obstacle)));
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    auto& obstacle = root.AddComponent<Obstacle>();
    // The box gets no size here; Obstacle reaches it through this pointer.
    obstacle.m_trigger = &trigger;
    using Builder = void (*)(World&, GameObject&);
    // A new ObstacleKind needs a row here, or its slot in m_looks is left unfilled by this
    // builder.
    constexpr std::pair<ObstacleKind, Builder> kLooks[] = {{ObstacleKind::Counter, BuildCounter},
                                                           {ObstacleKind::RollingPin, BuildRollingPin},
                                                           {ObstacleKind::Spill, BuildSpill},
                                                           {ObstacleKind::Pan, BuildPan}};
    for (const auto& [kind, build] : kLooks) {
        GameObject& look = Look(world, root, kind);
        build(world, look);
        obstacle.m_looks[static_cast<size_t>(kind)] = &look;
    }
    // Comes last, once the trigger and all the looks are in place for it to use.
    obstacle.InitPackData("");
    return root;
}

}  // namespace

void RegisterPatternTemplates(World& world) {
    world.RegisterTemplate(std::string(EnumHelper::Name(PatternType::Obstacle)), BuildObstacle);
}
