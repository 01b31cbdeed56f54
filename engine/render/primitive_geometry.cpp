#include "engine/render/primitive_geometry.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr int kSegments = 20;  // around the y axis
constexpr int kCapRings = 6;   // from a pole to the equator of a round end

void AddTriangle(MeshGeometry& geometry, uint16_t a, uint16_t b, uint16_t c) {
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

// Seen from outside, x right and y up, a front face winds counter-clockwise: the cross product
// of its edges points into the mesh, against the normal.
void FaceOutward(MeshGeometry& geometry) {
    for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        const MeshVertex& a = geometry.vertices[geometry.indices[i]];
        const MeshVertex& b = geometry.vertices[geometry.indices[i + 1]];
        const MeshVertex& c = geometry.vertices[geometry.indices[i + 2]];
        const glm::vec3 edges = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(edges, a.normal + b.normal + c.normal) > 0.0f)
            std::swap(geometry.indices[i + 1], geometry.indices[i + 2]);
    }
}

// A flat rectangle: `corner` plus spans of `across` (u) and `up` (v).
void AddFace(MeshGeometry& geometry, glm::vec3 corner, glm::vec3 across, glm::vec3 up, glm::vec3 normal, float textured) {
    const auto first = static_cast<uint16_t>(geometry.vertices.size());
    geometry.vertices.push_back({corner, normal, {0, 0}, textured});
    geometry.vertices.push_back({corner + across, normal, {1, 0}, textured});
    geometry.vertices.push_back({corner + across + up, normal, {1, 1}, textured});
    geometry.vertices.push_back({corner + up, normal, {0, 1}, textured});
    AddTriangle(geometry, first, first + 1, first + 2);
    AddTriangle(geometry, first, first + 2, first + 3);
}

MeshGeometry Box() {
    MeshGeometry box;
    const float h = 0.5f;
    // The front (towards -z) carries the sprite, upright as seen from a camera looking along +z.
    AddFace(box, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 1.0f);
    AddFace(box, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.0f);
    AddFace(box, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 0.0f);
    AddFace(box, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}, 0.0f);
    AddFace(box, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.0f);
    AddFace(box, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}, 0.0f);
    return box;
}

struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;  // (outward, up)
};

// Turns a profile from bottom to top around the y axis.
void AddLathe(MeshGeometry& geometry, const std::vector<ProfilePoint>& profile) {
    const auto first = static_cast<uint16_t>(geometry.vertices.size());
    const int columns = kSegments + 1;
    for (size_t row = 0; row < profile.size(); ++row) {
        const ProfilePoint& point = profile[row];
        for (int column = 0; column < columns; ++column) {
            const float u = static_cast<float>(column) / kSegments;
            const float angle = u * glm::two_pi<float>();
            const glm::vec3 around(std::sin(angle), 0.0f, -std::cos(angle));
            const glm::vec3 position = around * point.radius + glm::vec3(0, point.y, 0);
            const glm::vec3 normal = glm::normalize(around * point.normal.x + glm::vec3(0, point.normal.y, 0));
            const float v = static_cast<float>(row) / static_cast<float>(profile.size() - 1);
            geometry.vertices.push_back({position, normal, {u, v}, 0.0f});
        }
    }
    for (size_t row = 0; row + 1 < profile.size(); ++row)
        for (int column = 0; column < kSegments; ++column) {
            const auto a = static_cast<uint16_t>(first + row * columns + column);
            const auto b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(a + columns);
            const auto d = static_cast<uint16_t>(c + 1);
            if (profile[row].radius > 0.0f) AddTriangle(geometry, a, b, d);
            if (profile[row + 1].radius > 0.0f) AddTriangle(geometry, a, d, c);
        }
}

// A quarter circle of `rings` steps from the equator (y = centerY) to the pole, up or down.
void AddRoundEnd(std::vector<ProfilePoint>& profile, float centerY, float radius, bool top) {
    for (int ring = 0; ring <= kCapRings; ++ring) {
        const int step = top ? ring : kCapRings - ring;
        const float angle = static_cast<float>(step) / kCapRings * glm::half_pi<float>();
        const float up = top ? std::sin(angle) : -std::sin(angle);
        profile.push_back({radius * std::cos(angle), centerY + radius * up, {std::cos(angle), up}});
    }
}

MeshGeometry Sphere() {
    std::vector<ProfilePoint> profile;
    AddRoundEnd(profile, 0.0f, 0.5f, false);
    profile.pop_back();
    AddRoundEnd(profile, 0.0f, 0.5f, true);
    MeshGeometry sphere;
    AddLathe(sphere, profile);
    return sphere;
}

MeshGeometry Capsule() {
    std::vector<ProfilePoint> profile;
    AddRoundEnd(profile, -0.5f, 0.5f, false);
    AddRoundEnd(profile, 0.5f, 0.5f, true);
    MeshGeometry capsule;
    AddLathe(capsule, profile);
    return capsule;
}

MeshGeometry Cylinder() {
    MeshGeometry cylinder;
    AddLathe(cylinder, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}});
    for (const float y : {-1.0f, 1.0f}) {
        // A flat disc of its own vertices, so its normal is the cap's.
        AddLathe(cylinder, {{0.0f, y, {0, y}}, {0.5f, y, {0, y}}});
    }
    return cylinder;
}

MeshGeometry Plane() {
    MeshGeometry plane;
    AddFace(plane, {-0.5f, 0, -0.5f}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 1.0f);
    return plane;
}

MeshGeometry Quad() {
    MeshGeometry quad;
    AddFace(quad, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 1.0f);
    return quad;
}

}  // namespace

MeshGeometry BuildPrimitive(PrimitiveMesh mesh) {
    MeshGeometry geometry;
    switch (mesh) {
        case PrimitiveMesh::Box: geometry = Box(); break;
        case PrimitiveMesh::Sphere: geometry = Sphere(); break;
        case PrimitiveMesh::Capsule: geometry = Capsule(); break;
        case PrimitiveMesh::Cylinder: geometry = Cylinder(); break;
        case PrimitiveMesh::Plane: geometry = Plane(); break;
        case PrimitiveMesh::Quad: geometry = Quad(); break;
    }
    FaceOutward(geometry);
    return geometry;
}

bool IsClosed(PrimitiveMesh mesh) { return mesh != PrimitiveMesh::Plane && mesh != PrimitiveMesh::Quad; }

}  // namespace engine
