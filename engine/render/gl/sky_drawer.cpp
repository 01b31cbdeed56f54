#include "engine/render/gl/sky_drawer.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// One triangle over the whole viewport at the far plane, behind whatever is drawn.
constexpr const char* kVertex = R"(#version 300 es
out float vHeight;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform vec3 uHorizon;
uniform vec3 uTop;
in float vHeight;
out vec4 outColor;
void main() {
    outColor = vec4(mix(uHorizon, uTop, smoothstep(0.2, 1.0, vHeight)), 1.0);
}
)";

enum Uniform : size_t { kHorizon, kTop };

}  // namespace

SkyDrawer::SkyDrawer() : m_program("sky", kVertex, kFragment, "", {"uHorizon", "uTop"}) {
    glGenVertexArrays(1, &m_vertexArray);
}

SkyDrawer::~SkyDrawer() { glDeleteVertexArrays(1, &m_vertexArray); }

void SkyDrawer::Draw(GlState& state, const LightingSettings& lighting) {
    if (!m_program.Valid()) return;
    state.SetBlend(BlendMode::Opaque);
    state.SetDepth(true, false);
    state.SetCulling(false);
    state.UseProgram(m_program.Id());
    glUniform3fv(m_program.Uniform(kHorizon), 1, glm::value_ptr(lighting.skyHorizonColor));
    glUniform3fv(m_program.Uniform(kTop), 1, glm::value_ptr(lighting.skyTopColor));
    glBindVertexArray(m_vertexArray);
    state.DrawTriangleArray(3);
}

}  // namespace engine
