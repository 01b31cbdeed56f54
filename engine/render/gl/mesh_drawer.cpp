#include "engine/render/gl/mesh_drawer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace engine {

namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aTextured;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aColor;
layout(location = 9) in vec4 aUvRect;
layout(location = 10) in vec4 aLook;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;
out vec2 vUv;
out vec2 vDiscUv;
out float vTextured;
out vec4 vColor;
out vec4 vLook;
out float vDistance;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    // The inverse transpose of a rotation times a scale, without the inverse.
    mat3 m = mat3(aModel);
    vec3 scale2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-12));
    vNormal = m * (aNormal / scale2);
    vUv = aUvRect.xy + aUv * aUvRect.zw;
    vDiscUv = aUv * 2.0 - 1.0;
    vTextured = aTextured;
    vColor = aColor;
    vLook = aLook;
    vDistance = length(world.xyz - uCameraPosition);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uPicture;
uniform bool uHasPicture;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
in vec3 vNormal;
in vec2 vUv;
in vec2 vDiscUv;
in float vTextured;
in vec4 vColor;
in vec4 vLook;
in float vDistance;
out vec4 outColor;
void main() {
    vec4 picture = uHasPicture ? texture(uPicture, vUv) : vec4(1.0);
    float cover = vTextured * picture.a;
    vec4 color;
    if (vLook.w > 0.5)
        color = vec4(mix(vColor.rgb, picture.rgb, cover), vColor.a);
    else
        color = vColor * mix(vec4(1.0), picture, vTextured);
    if (vLook.z > 0.5)
        color.a *= 1.0 - smoothstep(0.25, 1.0, length(vDiscUv));
    if (vLook.x > 0.5) {
        float diffuse = max(dot(normalize(vNormal), uToLight), 0.0);
        color.rgb *= uAmbient + uLightColor * diffuse;
    }
    if (vLook.y > 0.5) {
        float fog = smoothstep(uFogRange.x, uFogRange.y, vDistance);
        if (vLook.z > 0.5)
            color.a *= 1.0 - fog;
        else
            color.rgb = mix(color.rgb, uFogColor, fog);
    }
    if (color.a <= 0.004) discard;
    outColor = color;
}
)";

}  // namespace

MeshDrawer::MeshDrawer() : m_program("mesh", kVertex, kFragment) {
    m_viewProjection = m_program.Uniform("uViewProjection");
    m_cameraPosition = m_program.Uniform("uCameraPosition");
    m_toLight = m_program.Uniform("uToLight");
    m_lightColor = m_program.Uniform("uLightColor");
    m_ambient = m_program.Uniform("uAmbient");
    m_fogColor = m_program.Uniform("uFogColor");
    m_fogRange = m_program.Uniform("uFogRange");
    m_picture = m_program.Uniform("uPicture");
    m_hasPicture = m_program.Uniform("uHasPicture");
    for (size_t i = 0; i < m_meshes.size(); ++i) m_meshes[i] = std::make_unique<GlMesh>(static_cast<PrimitiveMesh>(i));
    glGenBuffers(1, &m_instances);
}

MeshDrawer::~MeshDrawer() { glDeleteBuffers(1, &m_instances); }

void MeshDrawer::Upload(const SceneBatcher& scene) {
    const std::vector<MeshInstance>& instances = scene.Instances();
    if (instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    if (instances.size() > m_capacity) {
        m_capacity = instances.size() + instances.size() / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity * sizeof(MeshInstance)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                    instances.data());
}

void MeshDrawer::SetUniforms(const View& view) {
    const LightingSettings& lighting = *view.lighting;
    glUniformMatrix4fv(m_viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(m_cameraPosition, 1, glm::value_ptr(view.cameraPosition));
    const glm::vec3 toLight = -glm::normalize(lighting.lightDirection);
    glUniform3fv(m_toLight, 1, glm::value_ptr(toLight));
    glUniform3fv(m_lightColor, 1, glm::value_ptr(lighting.lightColor));
    glUniform3fv(m_ambient, 1, glm::value_ptr(lighting.ambientColor));
    glUniform3fv(m_fogColor, 1, glm::value_ptr(lighting.fogColor));
    glUniform2f(m_fogRange, lighting.fogStart, std::max(lighting.fogEnd, lighting.fogStart + 1e-3f));
    glUniform1i(m_picture, 0);
}

void MeshDrawer::DrawOpaque(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view) {
    Draw(state, textures, scene, view, true);
}

void MeshDrawer::DrawBlended(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view) {
    Draw(state, textures, scene, view, false);
}

void MeshDrawer::Draw(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view,
                      bool opaque) {
    if (!m_program.Valid()) return;
    bool started = false;
    for (const MeshBatch& batch : scene.Batches()) {
        if ((batch.pass == BatchPass::Opaque) != opaque) continue;
        if (!started) {
            state.UseProgram(m_program.Id());
            SetUniforms(view);
            started = true;
        }
        state.SetBlend(opaque ? BlendMode::Opaque : BlendMode::Alpha);
        state.SetDepth(true, opaque);
        state.SetCulling(IsClosed(batch.mesh));
        glUniform1i(m_hasPicture, batch.picture ? 1 : 0);
        state.BindTexture(batch.picture ? textures.Get(*batch.picture) : textures.White());
        const GlMesh& mesh = *m_meshes[static_cast<size_t>(batch.mesh)];
        mesh.Bind(m_instances, batch.firstInstance);
        state.DrawTriangles(mesh.IndexCount(), GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch.instanceCount));
    }
    if (started) glBindVertexArray(0);
}

}  // namespace engine
