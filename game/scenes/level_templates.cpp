#include "game/scenes/level_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "game/fx/image_mirror.h"
#include "game/fx/pop_in_look.h"
#include "game/level/binary_door.h"
#include "game/level/ingredient_item.h"
#include "game/scenes/baked_sprites.h"
#include "game/scenes/mesh_builders.h"
#include "game/scenes/main_game_tuning.h"
#include "game/scenes/palette.h"
#include "game/scenes/ui_builders.h"

namespace {

using engine::GameObject;
using engine::PrimitiveMesh;
using engine::World;
using namespace mesh_builders;

// A pickup's card is world-space UI, 100 units to one metre, standing upright over the track.
// Its meshes draw the card's background and icon where those hidden UI images are, lit and
// fogged with the world; the UI draws only the name under the icon. The card fills its side of
// the frame, and the name spans a little past the card, as large as the longest ingredient's
// word allows, so that it reads on a phone half way from the pair before.
constexpr float kCardScale = 0.01f;
// Its top stays below the chef's name tag, which a taken card passes in front of, and its foot
// clears the track.
constexpr glm::vec3 kCardCentre{0.0f, 1.115f, 0.0f};
constexpr glm::vec2 kCardSize{230, 182};
constexpr glm::vec2 kIconAt{0, 46};
constexpr float kIconSize = 88;
// Room on the card for a name of two lines under the icon.
constexpr glm::vec2 kNameAt{0, -44};
constexpr glm::vec2 kNameSize{240, 96};
constexpr int kNameFontSize = 44;
// The white rim around the coloured face, in metres.
constexpr float kCardRim = 0.07f;
// Meshes in front of the card's plane, towards the runner, so they never fight over depth; the
// name stands in front of them all.
constexpr float kLayerGap = 0.01f;
constexpr float kNameLayer = 3 * kLayerGap;

// A door's frame fades away as the runner passes through, from when the runner is this far
// before it until the runner is in it, so that its bar never sweeps over the runner and the
// stack. Each part fades by its own depth in the follow camera's view, so the frame fades as one.
constexpr float kFrameFadeAhead = 0.85f;
constexpr float kBarHeight = 2.6f;
constexpr float kPostMiddleHeight = 1.25f;

void FadeAsTheRunnerPasses(GameObject& part, float height) {
    FadeNearCamera(part, FollowViewDepth({0.0f, height, kFrameFadeAhead}), FollowViewDepth({0.0f, height, 0.0f}));
}

// A tick or a cross in the card's top right corner tells right from wrong by shape as well as
// by colour, and a wrong tile on the tray wears the cross.
constexpr glm::vec2 kMarkAt{kCardSize.x / 2 - 22, kCardSize.y / 2 - 22};
constexpr float kMarkSize = 54;

// A taken card squashes where it stood, then flies onto the tray as its tile pops in.
constexpr FlightShape kTakenCardFlight{.squashTime = 0.08f, .squash = 0.25f, .flyTime = 0.22f, .endScale = 0.3f};

// A carried item is a tile on the tray: as tall as the stack's spacing in the carry root's
// units (1.5) less a sliver, so each tile rests on the one below.
constexpr glm::vec3 kTileSize{2.0f, 1.4f, 2.0f};
constexpr float kTileIconSize = 1.3f;

struct CardImages {
    GameObject& card;
    engine::Image& bg;
    engine::Image& icon;
};

// A tick or a cross `width` wide at `at` of the parent, facing -z like the cards; hidden until
// the item is set up.
GameObject& AddMark(World& world, GameObject& parent, bool right, glm::vec3 at, float width) {
    engine::Material material = Flat(palette::kWhite, &baked_sprites::PickupMark(right));
    material.cutout = true;
    GameObject& mark = MeshPart(world, "Mark", parent, PrimitiveMesh::Quad, at, {width, width, 1.0f}, material)
                           .GetGameObject();
    mark.SetActive(false);
    return mark;
}

// An upright rounded card with a white rim, its face in the background's colour and the icon
// on it, and a shadow on the track.
void AddTrackCardLook(World& world, GameObject& root, const CardImages& images) {
    const glm::vec2 face = kCardSize * kCardScale;
    Card(world, "CardRim", root, kCardCentre, face + glm::vec2(2 * kCardRim), palette::kWhite);
    auto& faceMesh = Card(world, "CardFace", root, kCardCentre - glm::vec3(0, 0, kLayerGap), face, palette::kMint);
    const glm::vec3 iconAt = kCardCentre + glm::vec3(kIconAt * kCardScale, -2 * kLayerGap);
    auto& iconMesh = MeshPart(world, "CardIcon", root, PrimitiveMesh::Quad, iconAt, glm::vec3(kIconSize * kCardScale),
                              Flat(palette::kWhite));
    ImageMirror::Attach(root, images.bg, faceMesh, ImageMirror::Copies::Colour);
    ImageMirror::Attach(root, images.icon, iconMesh, ImageMirror::Copies::Picture);
    AddShadow(root, 0.55f);
    const glm::vec3 markAt = kCardCentre + glm::vec3(kMarkAt * kCardScale, -2 * kLayerGap);
    auto& item = *root.GetComponent<IngredientItem>();
    item.m_normalMark = &AddMark(world, root, true, markAt, kMarkSize * kCardScale);
    item.m_otherMark = &AddMark(world, root, false, markAt, kMarkSize * kCardScale);
    item.m_takenFlight = kTakenCardFlight;
}

// A tile in the background's colour with the icon on its face towards the camera; the card
// and its name stay hidden. The tile pops in from its base as it is put on the stack.
void AddCarriedTileLook(World& world, GameObject& root, const CardImages& images) {
    images.card.SetActive(false);
    GameObject& look = world.CreateGameObject("TileLook", &root.GetTransform());
    look.AddComponent<PopInLook>();
    auto& tile = MeshPart(world, "Tile", look, PrimitiveMesh::Box, {0.0f, kTileSize.y / 2, 0.0f}, kTileSize,
                          Lit(palette::kMint));
    const glm::vec3 iconAt{0.0f, kTileSize.y / 2, -kTileSize.z / 2 - kLayerGap};
    auto& iconMesh = MeshPart(world, "TileIcon", look, PrimitiveMesh::Quad, iconAt, glm::vec3(kTileIconSize),
                              Flat(palette::kWhite));
    ImageMirror::Attach(root, images.bg, tile, ImageMirror::Copies::Colour);
    ImageMirror::Attach(root, images.icon, iconMesh, ImageMirror::Copies::Picture);
    const glm::vec3 markAt{kTileSize.x / 2 - 0.3f, kTileSize.y - 0.3f, -kTileSize.z / 2 - 2 * kLayerGap};
    root.GetComponent<IngredientItem>()->m_otherMark = &AddMark(world, look, false, markAt, 0.6f);
}

using ItemLook = void (*)(World&, GameObject&, const CardImages&);

GameObject& BuildIngredientItem(World& world, ItemLook look) {
    GameObject& root = world.CreateGameObject("IngredientItem");
    auto& item = root.AddComponent<IngredientItem>();
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({1.4f, 1.4f, 0.8f});
    trigger.SetCenter({0.0f, 0.7f, 0.0f});

    GameObject& card = ui_builders::Element(world, "Card", nullptr, {0, 0}, kCardSize);
    card.GetTransform().SetParent(&root.GetTransform(), false);
    card.GetTransform().SetLocalPosition(kCardCentre);
    card.GetTransform().SetLocalScale(glm::vec3(kCardScale));

    auto& bg = ui_builders::AddImage(ui_builders::Inactive(ui_builders::Stretched(world, "Bg", &card)), palette::kMint);
    auto& icon = ui_builders::AddImage(
        ui_builders::Inactive(ui_builders::Element(world, "Icon", &card, kIconAt, glm::vec2(kIconSize))),
        ui_builders::kWhite);
    GameObject& name = ui_builders::Element(world, "Name", &card, kNameAt, kNameSize);
    name.GetTransform().SetLocalPosition(glm::vec3(kNameAt, -kNameLayer / kCardScale));
    auto& label = ui_builders::AddSmallLabel(name, "", kNameFontSize, palette::kWhite);
    ui_builders::AddOutline(name, 2.0f);
    look(world, root, {card, bg, icon});

    item.m_bgImage = &bg;
    item.m_ingredientImage = &icon;
    item.m_ingredientName = &label;
    item.m_normalBgColor = kMainGameTuning.rightPickupColour;
    item.m_otherBgColor = kMainGameTuning.wrongPickupColour;
    return root;
}

// A door frame's post, standing on the track.
void AddPost(World& world, GameObject& door, const char* name, float x) {
    GameObject& post = world.CreateGameObject(name, &door.GetTransform());
    post.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
    FramedBox(world, "Post", post, {0.0f, kPostMiddleHeight, 0.0f}, {0.2f, 2 * kPostMiddleHeight, 0.2f});
    FadeAsTheRunnerPasses(post, kPostMiddleHeight);
}

GameObject& BuildBinaryDoor(World& world) {
    GameObject& root = world.CreateGameObject("BinaryDoor");
    auto& door = root.AddComponent<BinaryDoor>();
    AddPost(world, root, "PostLeft", -2 * kDoorHalfWidth);
    AddPost(world, root, "PostMiddle", 0.0f);
    AddPost(world, root, "PostRight", 2 * kDoorHalfWidth);
    GameObject& lintel = world.CreateGameObject("Lintel", &root.GetTransform());
    FramedBox(world, "Bar", lintel, {0.0f, kBarHeight, 0.0f}, {4 * kDoorHalfWidth + 0.2f, 0.2f, 0.2f});
    FadeAsTheRunnerPasses(lintel, kBarHeight);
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
    world.RegisterTemplate(kIngredientItemTemplate, [](World& w) -> GameObject& {
        return BuildIngredientItem(w, AddTrackCardLook);
    });
    world.RegisterTemplate(kCarriedItemTemplate, [](World& w) -> GameObject& {
        return BuildIngredientItem(w, AddCarriedTileLook);
    });
    world.RegisterTemplate(kBinaryDoorTemplate, BuildBinaryDoor);
}
