#pragma once
// MeshDrawer: draws a SceneBatcher's batches, one instanced draw each, with the mesh shader:
// one directional light plus ambient, soft distance fog, pictures, shadow discs. The opaque
// batches draw apart from the blended ones, so the sky can fill what they leave between.

#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/scene_batcher.h"
#include "engine/render/scene_lighting.h"

#include <array>
#include <memory>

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

    // Hands the scene's instances to the GPU; then its opaque and its blended batches draw.
    void Upload(const SceneBatcher& scene);
    void DrawOpaque(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view);
    void DrawBlended(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view);

private:
    void Draw(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view, bool opaque);
    void SetUniforms(const View& view);

    GlProgram m_program;
    GLint m_viewProjection = -1;
    GLint m_cameraPosition = -1;
    GLint m_toLight = -1;
    GLint m_lightColor = -1;
    GLint m_ambient = -1;
    GLint m_fogColor = -1;
    GLint m_fogRange = -1;
    GLint m_picture = -1;
    GLint m_hasPicture = -1;
    std::array<std::unique_ptr<GlMesh>, 6> m_meshes;
    GLuint m_instances = 0;
    size_t m_capacity = 0;  // instances the buffer holds
};

}  // namespace engine
