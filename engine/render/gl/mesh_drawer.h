#pragma once
// MeshDrawer: draws a SceneBatcher's batches, one instanced draw each, with the mesh shader:
// one directional light plus ambient, soft distance fog, pictures, shadow discs.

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

    void Draw(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const glm::mat4& viewProjection,
              const glm::vec3& cameraPosition, const LightingSettings& lighting);

private:
    void Upload(const std::vector<MeshInstance>& instances);

    GlProgram m_program;
    GLint m_viewProjection = -1;
    GLint m_cameraPosition = -1;
    GLint m_toLight = -1;
    GLint m_lightColor = -1;
    GLint m_ambient = -1;
    GLint m_fogColor = -1;
    GLint m_fogRange = -1;
    GLint m_picture = -1;
    std::array<std::unique_ptr<GlMesh>, 6> m_meshes;
    GLuint m_instances = 0;
    size_t m_capacity = 0;  // instances the buffer holds
};

}  // namespace engine
