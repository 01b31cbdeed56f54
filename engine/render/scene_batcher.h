#pragma once
// SceneBatcher: what one camera sees of a world's meshes, blob shadows and particles, as
// instances grouped into batches that each take one instanced draw. Opaque meshes come first
// (cut-out cards among them), grouped by mesh and picture, near ones first within a group;
// then the shadows; then see-through meshes (a colour's alpha below 1, one fading near the
// camera, or a card whose picture has see-through pixels) from back to front, where one joins
// an earlier batch of its mesh and picture when nothing drawn between them overlaps it on the
// screen; then the particles. The storage is kept between frames, so a steady frame allocates
// nothing.

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Texture2D;
class World;
struct Sprite;

// One drawn instance, as the mesh shader reads it.
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    // The picture's part of its page: x, y, width, height; striped: the stripes' colour and period.
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    // x: lit, y: fogged, z: for a soft disc (shadows, particles) the part of its radius where it
    // starts to fade to its rim, striped: the stripe's share of its period, w: the picture
    // printed over the colour (closed meshes) rather than multiplied with it (cards).
    glm::vec4 look{1.0f, 1.0f, 0.0f, 0.0f};
};

enum class BatchPass : uint8_t { Opaque, Shadow, Transparent, Particles };

struct MeshBatch {
    BatchPass pass = BatchPass::Opaque;
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    const std::shared_ptr<const Texture2D>* picture = nullptr;  // the page; nullptr: none
    bool cutout = false;   // the picture's see-through parts cut away
    bool striped = false;  // stripes along z, and no picture
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
};

class SceneBatcher {
public:
    // Collects what the camera draws of the world: enabled things on active objects of a
    // layer in its culling mask, inside its view.
    void Collect(const World& world, const Camera& camera);

    const std::vector<MeshInstance>& Instances() const { return m_instances; }
    const std::vector<MeshBatch>& Batches() const { return m_batches; }

private:
    struct Item {
        BatchPass pass;
        PrimitiveMesh mesh;
        const std::shared_ptr<const Texture2D>* picture;
        bool cutout;
        bool striped;
        float depth;       // along the camera's view
        glm::vec4 bounds;  // on the screen, in clip x and y: min x, min y, max x, max y
        uint32_t scratch;
        uint32_t batch;
    };

    void CollectRenderers(const World& world, const Camera& camera);
    void CollectShadows(const World& world, const Camera& camera);
    void CollectParticles(const World& world, const Camera& camera);
    void Add(BatchPass pass, PrimitiveMesh mesh, const std::shared_ptr<const Texture2D>* picture,
             const MeshInstance& instance, float radius, bool cutout = false, bool striped = false);
    // Along the camera's view.
    float DepthOf(const glm::vec3& point) const { return glm::dot(point - m_cameraPosition, m_cameraForward); }
    glm::vec4 ScreenBounds(const glm::vec3& center, float depth, float radius) const;
    bool Visible(const glm::vec3& center, float radius) const;
    // Whether the sprite's part of its page has pixels that are not fully opaque; looked at once.
    bool SeeThrough(const Sprite& sprite);
    void Emit();

    glm::vec4 m_planes[6]{};  // the view's sides, inside where dot(plane, (p, 1)) >= 0
    glm::vec3 m_cameraPosition{0.0f};
    glm::vec3 m_cameraForward{0.0f, 0.0f, 1.0f};
    glm::mat4 m_cameraRotation{1.0f};
    glm::mat4 m_viewProjection{1.0f};
    bool m_perspective = true;
    glm::vec2 m_projectionScale{1.0f};
    std::vector<MeshInstance> m_scratch;
    std::vector<Item> m_items;
    std::vector<MeshInstance> m_instances;
    std::vector<MeshBatch> m_batches;
    std::vector<glm::vec4> m_batchBounds;  // each batch's items' screen bounds together
    std::vector<uint32_t> m_cursors;

    struct PictureLook {
        const Texture2D* page;
        RectInt rect;
        bool seeThrough;
    };
    std::unordered_map<const Sprite*, PictureLook> m_pictureLooks;
};

}  // namespace engine
