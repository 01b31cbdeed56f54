#include "game/scenes/level_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "game/level/binary_door.h"
#include "game/level/ingredient_item.h"
#include "game/scenes/ui_builders.h"

namespace {

using engine::GameObject;
using engine::World;

constexpr glm::vec4 kNormalBg{0.99f, 0.94f, 0.78f, 1.0f};
constexpr glm::vec4 kOtherBg{0.93f, 0.47f, 0.42f, 1.0f};
// Pickup cards are world-space UI: 100 units to one metre.
constexpr float kCardScale = 0.01f;

GameObject& BuildIngredientItem(World& world) {
    GameObject& root = world.CreateGameObject("IngredientItem");
    auto& item = root.AddComponent<IngredientItem>();
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({1.4f, 1.4f, 0.8f});
    trigger.SetCenter({0.0f, 0.7f, 0.0f});

    GameObject& card = ui_builders::Element(world, "Card", nullptr, {0, 0}, {140, 160});
    card.GetTransform().SetParent(&root.GetTransform(), false);
    card.GetTransform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    card.GetTransform().SetLocalScale(glm::vec3(kCardScale));

    auto& bg = ui_builders::AddImage(ui_builders::Stretched(world, "Bg", &card), kNormalBg);
    auto& icon = ui_builders::AddImage(ui_builders::Element(world, "Icon", &card, {0, 15}, {96, 96}), ui_builders::kWhite);
    auto& label = ui_builders::AddLabel(ui_builders::Element(world, "Name", &card, {0, -58}, {136, 36}), "", 22,
                                        ui_builders::kInk);

    item.m_bgImage = &bg;
    item.m_ingredientImage = &icon;
    item.m_ingredientName = &label;
    item.m_normalBgColor = kNormalBg;
    item.m_otherBgColor = kOtherBg;
    return root;
}

void AddPost(World& world, GameObject& door, const char* name, float x) {
    GameObject& post = world.CreateGameObject(name, &door.GetTransform());
    post.GetTransform().SetLocalPosition({x, 1.25f, 0.0f});
    post.GetTransform().SetLocalScale({0.2f, 2.5f, 0.2f});
}

GameObject& BuildBinaryDoor(World& world) {
    GameObject& root = world.CreateGameObject("BinaryDoor");
    auto& door = root.AddComponent<BinaryDoor>();
    AddPost(world, root, "PostLeft", -2 * kDoorHalfWidth);
    AddPost(world, root, "PostMiddle", 0.0f);
    AddPost(world, root, "PostRight", 2 * kDoorHalfWidth);
    GameObject* left = world.Instantiate(kIngredientItemTemplate, &root.GetTransform());
    GameObject* right = world.Instantiate(kIngredientItemTemplate, &root.GetTransform());
    left->SetName("LeftItem");
    right->SetName("RightItem");
    left->GetTransform().SetLocalPosition({-kDoorHalfWidth, 0.0f, 0.0f});
    right->GetTransform().SetLocalPosition({kDoorHalfWidth, 0.0f, 0.0f});
    door.m_leftItem = left->GetComponent<IngredientItem>();
    door.m_rightItem = right->GetComponent<IngredientItem>();
    return root;
}

}  // namespace

void RegisterLevelTemplates(World& world) {
    world.RegisterTemplate(kIngredientItemTemplate, BuildIngredientItem);
    world.RegisterTemplate(kBinaryDoorTemplate, BuildBinaryDoor);
}
