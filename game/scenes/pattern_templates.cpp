/*
 * Registers a builder for a solid block under its enum value's name; the collider and the visible
 * mesh take their size from one constant, so they change together.
 */
#include "game/scenes/pattern_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/level/pattern_type.h"
#include "game/scenes/mesh_builders.h"

#include <string>

namespace {

using engine::GameObject;
using engine::World;

constexpr glm::vec3 kObstacleSize{1.6f, 1.2f, 0.6f};

GameObject& BuildObstacle(World& world) {
    GameObject& root = world.CreateGameObject(std::string(EnumHelper::Name(PatternType::Obstacle)));
    auto& block = root.AddComponent<engine::BoxCollider>();
    block.SetSize(kObstacleSize);
    // Half the height, 1.2 / 2 = 0.6, puts the collider's underside at the root's y 0, so the root
    // itself is placed at ground level.
    block.SetCenter({0.0f, kObstacleSize.y / 2, 0.0f});
    mesh_builders::CappedBlock(world, root, {}, kObstacleSize, 0.1f);
    return root;
}

}  // namespace

void RegisterPatternTemplates(World& world) {
    world.RegisterTemplate(std::string(EnumHelper::Name(PatternType::Obstacle)), BuildObstacle);
}
