#pragma once
// The floor a drawn level frame is held against: the same triangles the level's cameras see
// in that frame, put in place on the processor (already in clip space) into one vertex buffer
// and drawn in one call with a flat lit shader (one colour, the light per vertex, no picture,
// no fog, no blending), over one clear. What is left is the software rasteriser's own cost of
// covering those pixels. A reference only, so it speaks GL itself.

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/primitive_geometry.h"
#include "engine/render/scene_batcher.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <vector>

class FloorReference {
public:
    FloorReference() { Build(); }
    ~FloorReference() {
        glDeleteProgram(m_program);
        glDeleteBuffers(1, &m_buffer);
        glDeleteVertexArrays(1, &m_vertexArray);
    }
    FloorReference(const FloorReference&) = delete;
    FloorReference& operator=(const FloorReference&) = delete;

    // Takes the triangles the world's enabled cameras see now, each through its own camera's
    // view, into the vertex buffer (outside any timing: it runs on the processor).
    void Take(const engine::World& world) {
        m_vertices.clear();
        for (const engine::Camera* camera : engine::Camera::Enabled()) {
            if (&camera->GetGameObject().GetWorld() != &world || camera->TargetTexture()) continue;
            const glm::mat4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
            m_batcher.Collect(world, *camera);
            for (const engine::MeshBatch& batch : m_batcher.Batches()) {
                const engine::MeshGeometry geometry = engine::BuildPrimitive(batch.mesh);
                for (uint32_t i = batch.firstInstance; i < batch.firstInstance + batch.instanceCount; ++i) {
                    const glm::mat4& model = m_batcher.Instances()[i].model;
                    const glm::mat4 modelViewProjection = viewProjection * model;
                    for (const uint16_t index : geometry.indices) {
                        const engine::MeshVertex& vertex = geometry.vertices[index];
                        m_vertices.push_back({modelViewProjection * glm::vec4(vertex.position, 1.0f),
                                              glm::normalize(glm::mat3(model) * vertex.normal)});
                    }
                }
            }
        }
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    int Triangles() const { return static_cast<int>(m_vertices.size() / 3); }
    void Draw(int width, int height) const {
        glViewport(0, 0, width, height);
        // The renderer may leave the scissor on and depth writes off; the clear and the depth
        // test need neither.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(m_program);
        glBindVertexArray(m_vertexArray);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
        glBindVertexArray(0);
    }

private:
    struct Vertex {
        glm::vec4 position;  // clip space
        glm::vec3 normal;
    };

    static GLuint Compile(GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint compiled = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (compiled != GL_TRUE) std::fputs("the floor reference's shader does not compile\n", stderr);
        return shader;
    }

    void Build() {
        constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
out vec3 vShade;
void main() {
    gl_Position = aPosition;
    vShade = vec3(0.9, 0.85, 0.8) * (0.45 + 0.55 * max(dot(aNormal, vec3(-0.35, 0.6, -0.72)), 0.0));
}
)";
        constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec3 vShade;
out vec4 outColor;
void main() { outColor = vec4(vShade, 1.0); }
)";
        const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertex);
        const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragment);
        m_program = glCreateProgram();
        glAttachShader(m_program, vertex);
        glAttachShader(m_program, fragment);
        glLinkProgram(m_program);
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        glGenVertexArrays(1, &m_vertexArray);
        glBindVertexArray(m_vertexArray);
        glGenBuffers(1, &m_buffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(sizeof(glm::vec4)));
        glBindVertexArray(0);
    }

    engine::SceneBatcher m_batcher;
    std::vector<Vertex> m_vertices;
    GLuint m_program = 0;
    GLuint m_vertexArray = 0;
    GLuint m_buffer = 0;
};
