#pragma once
// GlMesh: one built-in mesh in GPU buffers, drawn instanced, each instance's MeshInstance read
// from a shared instance buffer.

#include "engine/render/primitive_geometry.h"
#include "engine/render/scene_batcher.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <cstddef>

namespace engine {

class GlMesh {
public:
    explicit GlMesh(PrimitiveMesh mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    PrimitiveMesh Mesh() const { return m_mesh; }
    GLsizei IndexCount() const { return m_indexCount; }
    // Binds the mesh with its instances read from `instances` starting at that instance.
    void Bind(GLuint instances, size_t firstInstance) const;

private:
    PrimitiveMesh m_mesh;
    GLuint m_vertexArray = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
    GLsizei m_indexCount = 0;
};

}  // namespace engine
