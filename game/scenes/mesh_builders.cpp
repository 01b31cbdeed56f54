/*
 * Puts together the scene's simple solid shapes from primitive meshes. Lit and Flat make a
 * material, AddMesh puts it on an object, and MeshPart does so on a new child; the boxes, blocks
 * and cards are all built through MeshPart.
 */
#include "game/scenes/mesh_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/blob_shadow.h"
#include "game/scenes/baked_sprites.h"
#include "game/scenes/palette.h"

namespace mesh_builders {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::PrimitiveMesh;

namespace {

// How far the ink rim of a framed box reaches past the white, and how far behind it sits.
constexpr float kRim = 0.08f;

}  // namespace

Material Lit(const glm::vec4& color) { return {.baseColor = color}; }

Material Flat(const glm::vec4& color, const engine::Sprite* sprite) {
    return {.baseColor = color, .sprite = sprite, .lit = false};
}

MeshRenderer& AddMesh(GameObject& object, PrimitiveMesh mesh, const Material& material) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetMaterial(material);
    return renderer;
}

// The size becomes the part's local scale, which anything parented to the part would inherit; so
// compound shapes hang their parts side by side on the parent.
MeshRenderer& MeshPart(engine::World& world, std::string name, GameObject& parent, PrimitiveMesh mesh, glm::vec3 at,
                       glm::vec3 size, const Material& material) {
    GameObject& part = world.CreateGameObject(std::move(name), &parent.GetTransform());
    part.GetTransform().SetLocalPosition(at);
    part.GetTransform().SetLocalScale(size);
    return AddMesh(part, mesh, material);
}

void FramedBox(engine::World& world, const std::string& name, GameObject& parent, glm::vec3 at, glm::vec3 size) {
    MeshPart(world, name, parent, PrimitiveMesh::Box, at, size, Lit(palette::kWhite));
    // Half as deep as the box and centred on its +z face: a box 0.4 deep spans -0.2 to 0.2, its
    // rim 0.1 to 0.3, so from -z the ink shows only as a border.
    const glm::vec3 rim{size.x + 2 * kRim, size.y + 2 * kRim, size.z * 0.5f};
    MeshPart(world, name + "Rim", parent, PrimitiveMesh::Box, at + glm::vec3(0.0f, 0.0f, size.z * 0.5f), rim,
             Lit(palette::kInk));
}

void CappedBlock(engine::World& world, GameObject& parent, glm::vec3 base, glm::vec3 size, float cap, bool lit) {
    constexpr float kOverhang = 0.05f;
    const float block = size.y - cap;
    MeshPart(world, "Block", parent, PrimitiveMesh::Box, base + glm::vec3(0.0f, block / 2, 0.0f),
             {size.x, block, size.z}, lit ? Lit(palette::kTerracotta) : Flat(palette::kTerracotta));
    MeshPart(world, "Cap", parent, PrimitiveMesh::Box, base + glm::vec3(0.0f, block + cap / 2, 0.0f),
             {size.x + 2 * kOverhang, cap, size.z + 2 * kOverhang}, Lit(palette::kSand));
}

// Changes only the renderers present at the call, so it belongs after the object's parts are
// built.
void FadeNearCamera(GameObject& object, float from, float to) {
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->GetMaterial().fadeFrom = from;
        renderer->GetMaterial().fadeTo = to;
    }
}

MeshRenderer& Card(engine::World& world, std::string name, GameObject& parent, glm::vec3 at, glm::vec2 size,
                   const glm::vec4& color) {
    Material material = Flat(color, &baked_sprites::RoundedCard());
    material.cutout = true;
    return MeshPart(world, std::move(name), parent, PrimitiveMesh::Quad, at, {size.x, size.y, 1.0f}, material);
}

// The height is that of the surface under the object: the plate on the counter passes 1.01, just
// over the counter's top at 1.0.
engine::BlobShadow& AddShadow(GameObject& object, float radius, float groundHeight) {
    auto& shadow = object.AddComponent<engine::BlobShadow>();
    shadow.SetRadius(radius);
    shadow.SetGroundHeight(groundHeight);
    return shadow;
}

}  // namespace mesh_builders
