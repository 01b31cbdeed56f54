#pragma once
// Small builders the scene and template builders share for the world's look: materials, mesh
// parts placed and sized under a parent, framed boxes, cards and blob shadows.

#include "engine/render/mesh_renderer.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class BlobShadow;
class GameObject;
class World;
struct Sprite;
}  // namespace engine

namespace mesh_builders {

// Shaded by the scene's light: the world's solid things.
engine::Material Lit(const glm::vec4& color);
// Its own colour whatever the light (cards, pictures, markings), with an optional picture.
engine::Material Flat(const glm::vec4& color, const engine::Sprite* sprite = nullptr);

engine::MeshRenderer& AddMesh(engine::GameObject& object, engine::PrimitiveMesh mesh, const engine::Material& material);
// A child of `parent` at `at` whose mesh is scaled to `size` (see MeshRenderer for the meshes'
// unit sizes).
engine::MeshRenderer& MeshPart(engine::World& world, std::string name, engine::GameObject& parent,
                               engine::PrimitiveMesh mesh, glm::vec3 at, glm::vec3 size,
                               const engine::Material& material);
// A white box of `size` centred at `at`, with an ink rim that shows around it from the front
// and above.
void FramedBox(engine::World& world, const std::string& name, engine::GameObject& parent, glm::vec3 at,
               glm::vec3 size);
// A terracotta block of `size` standing on `base` (the centre of its bottom face), its top
// `cap` high a sand edge that overhangs a little: walls, counters, obstacles. The parts are
// named "Block" and "Cap". An unlit block keeps its colour on faces turned from the light.
void CappedBlock(engine::World& world, engine::GameObject& parent, glm::vec3 base, glm::vec3 size, float cap,
                 bool lit = true);
// Every mesh under `object` fades out as the camera comes near it (see Material).
void FadeNearCamera(engine::GameObject& object, float from, float to);
// An upright rounded card facing -z, `size` wide and tall, centred at `at`; cut out, so it hides
// what lies behind it.
engine::MeshRenderer& Card(engine::World& world, std::string name, engine::GameObject& parent, glm::vec3 at,
                           glm::vec2 size, const glm::vec4& color);
engine::BlobShadow& AddShadow(engine::GameObject& object, float radius, float groundHeight = 0.02f);

}  // namespace mesh_builders
