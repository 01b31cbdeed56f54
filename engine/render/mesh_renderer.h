#pragma once
// MeshRenderer: draws one of the built-in meshes at its object's transform with a small
// material. Meshes are unit sized around the object's origin, scaled by the transform:
//   Box      1 x 1 x 1
//   Sphere   diameter 1
//   Capsule  diameter 1, height 2, along y
//   Cylinder diameter 1, height 2, along y
//   Plane    1 x 1 in the xz plane, facing +y (floors, stripes)
//   Quad     1 x 1 in the xy plane, facing -z: towards a camera looking along +z (cards)
// The renderer draws what is enabled in an active object whose layer the camera's mask holds.

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct Sprite;

enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane, Quad };

struct Material {
    glm::vec4 baseColor{1.0f, 1.0f, 1.0f, 1.0f};  // alpha below 1 blends over what is behind
    const Sprite* sprite = nullptr;                // a picture multiplied by the base colour
    bool lit = true;                               // the scene's light and ambient; else flat colour
    bool fog = true;                               // fades into the fog colour with distance
    // The picture's see-through parts cut away and the rest opaque: drawn with the opaque meshes,
    // it hides what lies behind it, world-space UI too (cards).
    bool cutout = false;
    // Fades out as the camera comes near, so that it never fills the view as the camera passes:
    // whole `fadeFrom` units in front of the camera, gone at `fadeTo` (both 0: never).
    float fadeFrom = 0.0f;
    float fadeTo = 0.0f;
    // Cross stripes along the world's z axis in `stripeColor` over the base colour, from z = 0
    // on: the first `stripeWidth` of every `stripePeriod` units, worked out per pixel and
    // smoothed with distance (floors that show the speed; no picture needed). Period 0: none.
    glm::vec3 stripeColor{1.0f};
    float stripePeriod = 0.0f;
    float stripeWidth = 0.0f;
};

class MeshRenderer : public Component {
public:
    PrimitiveMesh Mesh() const { return m_mesh; }
    void SetMesh(PrimitiveMesh mesh) { m_mesh = mesh; }
    const Material& GetMaterial() const { return m_material; }
    Material& GetMaterial() { return m_material; }
    void SetMaterial(const Material& material) { m_material = material; }
    // Turns the mesh to face the drawing camera every frame (cards, particles).
    bool FacesCamera() const { return m_facesCamera; }
    void SetFacesCamera(bool faces) { m_facesCamera = faces; }

    // Enabled renderers of every world, in the order they were enabled.
    static const std::vector<MeshRenderer*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    PrimitiveMesh m_mesh = PrimitiveMesh::Box;
    Material m_material;
    bool m_facesCamera = false;
};

}  // namespace engine
