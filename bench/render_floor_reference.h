#pragma once
// The floor a drawn level frame is held against: the same triangles the level's cameras see,
// put in place once into one vertex buffer and drawn in one call with a flat lit shader (one
// colour, the light per vertex, no picture, no fog, no blending), over one clear. What is left
// is the software rasteriser's own cost of covering those pixels. A reference only, so it
// speaks GL itself.

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/primitive_geometry.h"
#include "engine/render/scene_batcher.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstdio>
#include <vector>

class FloorReference {
public:
    // The world's triangles as its enabled cameras see them now, with the first camera's view.
    explicit FloorReference(const engine::World& world) {
        std::vector<Vertex> vertices;
        for (const engine::Camera* camera : engine::Camera::Enabled()) {
            if (&camera->GetGameObject().GetWorld() != &world || camera->TargetTexture()) continue;
            engine::SceneBatcher batcher;
            batcher.Collect(world, *camera);
            for (const engine::MeshBatch& batch : batcher.Batches()) {
                const engine::MeshGeometry geometry = engine::BuildPrimitive(batch.mesh);
                for (uint32_t i = batch.firstInstance; i < batch.firstInstance + batch.instanceCount; ++i) {
                    const glm::mat4& model = batcher.Instances()[i].model;
                    for (const uint16_t index : geometry.indices) {
                        const engine::MeshVertex& vertex = geometry.vertices[index];
                        vertices.push_back({glm::vec3(model * glm::vec4(vertex.position, 1.0f)),
                                            glm::normalize(glm::mat3(model) * vertex.normal)});
                    }
                }
            }
            if (m_viewProjection == glm::mat4(0.0f))
                m_viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
        }
        m_vertexCount = static_cast<GLsizei>(vertices.size());
        Build(vertices);
    }
    ~FloorReference() {
        glDeleteProgram(m_program);
        glDeleteBuffers(1, &m_buffer);
        glDeleteVertexArrays(1, &m_vertexArray);
    }
    FloorReference(const FloorReference&) = delete;
    FloorReference& operator=(const FloorReference&) = delete;

    int Triangles() const { return m_vertexCount / 3; }
    void Draw(int width, int height) const {
        glViewport(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(m_program);
        glUniformMatrix4fv(m_viewProjectionUniform, 1, GL_FALSE, glm::value_ptr(m_viewProjection));
        glBindVertexArray(m_vertexArray);
        glDrawArrays(GL_TRIANGLES, 0, m_vertexCount);
        glBindVertexArray(0);
    }

private:
    struct Vertex {
        glm::vec3 position;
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

    void Build(const std::vector<Vertex>& vertices) {
        constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
out vec3 vShade;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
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
        m_viewProjectionUniform = glGetUniformLocation(m_program, "uViewProjection");
        glGenVertexArrays(1, &m_vertexArray);
        glBindVertexArray(m_vertexArray);
        glGenBuffers(1, &m_buffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(sizeof(glm::vec3)));
        glBindVertexArray(0);
    }

    glm::mat4 m_viewProjection{0.0f};
    GLuint m_program = 0;
    GLint m_viewProjectionUniform = -1;
    GLuint m_vertexArray = 0;
    GLuint m_buffer = 0;
    GLsizei m_vertexCount = 0;
};
