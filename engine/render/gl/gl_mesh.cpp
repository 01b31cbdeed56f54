/*
 * Uploads a primitive's vertices and 16-bit indices once and records their layout in a vertex
 * array. The constructor sets the per-vertex attributes; Bind sets the per-instance ones, since
 * the caller owns the instance buffer and may pass another buffer or start for each draw. Bind
 * leaves the vertex array bound for the indexed draw that follows.
 */
#include "engine/render/gl/gl_mesh.h"

#include "engine/render/gl/gl_state.h"

namespace engine {

namespace {

// A matrix attribute takes one location per column, so kModel covers 4 to 7, kColor is 8, kUvRect
// 9 and kLook 10.
enum Attribute : GLuint { kPosition = 0, kNormal, kUv, kTextured, kModel, kColor = kModel + 4, kUvRect, kLook };

void InstanceVec4(GLuint location, size_t byteOffset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), BufferOffset(byteOffset));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
}

}  // namespace

GlMesh::GlMesh(PrimitiveMesh mesh) : m_mesh(mesh) {
    const MeshGeometry geometry = BuildPrimitive(mesh);
    m_indexCount = static_cast<GLsizei>(geometry.indices.size());
    glGenVertexArrays(1, &m_vertexArray);
    glBindVertexArray(m_vertexArray);
    glGenBuffers(1, &m_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m_indices);
    // The vertex array stores this binding, so it has to be bound already and stay bound until the
    // layout is complete.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint16_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(kTextured);
    glVertexAttribPointer(kTextured, 1, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(MeshVertex, textured)));
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_indices);
}

void GlMesh::Bind(GLuint instances, size_t firstInstance) const {
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // ES 3.0 draws take no first instance, so the start goes into the attribute offsets: with
    // firstInstance 3, model column 2 is read at location 6, 32 bytes into the model of the fourth
    // instance.
    const size_t base = firstInstance * sizeof(MeshInstance);
    for (GLuint column = 0; column < 4; ++column)
        InstanceVec4(kModel + column, base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    InstanceVec4(kColor, base + offsetof(MeshInstance, color));
    InstanceVec4(kUvRect, base + offsetof(MeshInstance, uvRect));
    InstanceVec4(kLook, base + offsetof(MeshInstance, look));
}

}  // namespace engine
