#pragma once
// MeshDrawer: draws a SceneBatcher's batches, one instanced draw each, with the mesh shader:
// one directional light plus ambient, soft distance fog, pictures, soft discs (shadows and
// particles), cut-out cards, stripes along z. Each batch takes the shader's variant for what it
// needs, so a plain colour pays for no picture and only a cut-out card for its cut. The opaque
// batches draw apart from the blended ones, so the sky can fill what they leave between.

#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/gl/gl_stream_buffer.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/scene_batcher.h"
#include "engine/render/scene_lighting.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class MeshDrawer {
public:
    MeshDrawer();
    ~MeshDrawer();
    MeshDrawer(const MeshDrawer&) = delete;
    MeshDrawer& operator=(const MeshDrawer&) = delete;

    struct View {
        glm::mat4 viewProjection;
        glm::vec3 cameraPosition;
        const LightingSettings* lighting;
    };

    // Draws specks with every variant in both passes, so that the driver builds what it needs
    // for each now rather than in the middle of a level; the next frame's clear wipes them.
    void Warm(GlState& state, GlTextureCache& textures);
    // Hands the instances of every scene the frame draws (one per camera) to the GPU in one
    // upload; then each scene's opaque and its blended batches draw. A scene drawn without
    // being handed over is uploaded on its own.
    void Upload(std::span<const SceneBatcher> scenes);
    void DrawOpaque(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view);
    void DrawBlended(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view);

    std::span<const GlProgram> Programs() const { return m_variants; }

private:
    static constexpr size_t kSolid = 0, kPicture = 1, kCutout = 2, kDisc = 3, kStriped = 4, kVariants = 5;
    static size_t VariantOf(const MeshBatch& batch);

    void Draw(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view, bool opaque);
    void DrawBatch(GlState& state, const MeshBatch& batch, uint32_t firstInstance, bool opaque);
    // Where the scene's instances start in the last upload, uploading them alone if they are not in it.
    uint32_t InstancesOf(const SceneBatcher& scene);

    struct Uploaded {
        const SceneBatcher* scene;
        uint32_t firstInstance;
    };

    std::array<GlProgram, kVariants> m_variants;
    std::array<std::unique_ptr<GlMesh>, 6> m_meshes;
    GlStreamBuffer m_instances{GL_ARRAY_BUFFER};
    std::vector<MeshInstance> m_gathered;  // kept between frames
    std::vector<Uploaded> m_uploaded;
};

}  // namespace engine
