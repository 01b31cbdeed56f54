#pragma once
// The built-in meshes as triangles: unit sized around the origin as MeshRenderer describes,
// with outward normals, and counter-clockwise as seen from outside on the screen.

#include "engine/render/mesh_renderer.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;    // over the sprite where `textured` is 1
    float textured;  // 1 on the face a material's sprite covers, 0 elsewhere
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

MeshGeometry BuildPrimitive(PrimitiveMesh mesh);

// Plane and Quad are single faces, seen from both sides; the others are closed.
bool IsClosed(PrimitiveMesh mesh);

}  // namespace engine
