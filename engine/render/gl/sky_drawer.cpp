#include "engine/render/gl/sky_drawer.h"

#include <glm/gtc/type_ptr.hpp>

#include <string>

namespace engine {

namespace {

// Bands across the whole viewport, painted before anything else is drawn: a flat one of the
// horizon colour under the gradient, then kBands whose corners carry the gradient's colour, so a
// pixel only takes what is handed to it. Linear between corners 1/16 of the gradient apart, it
// keeps within a 1/300 of the colours' difference of the smooth curve.
constexpr int kBands = 16;

constexpr const char* kSkyVertex = R"(#version 300 es
uniform vec3 uHorizon;
uniform vec3 uTop;
out vec3 vColor;
void main() {
    // Six corners a band, two triangles: band 0 the flat one below the gradient.
    int band = gl_VertexID / 6;
    int corner = gl_VertexID - band * 6;
    int row = band + ((corner == 2 || corner == 4 || corner == 5) ? 1 : 0);
    float right = (corner == 1 || corner == 2 || corner == 4) ? 1.0 : -1.0;
    float gradient = row == 0 ? 0.0 : float(row - 1) / float(BANDS);
    float height = row == 0 ? 0.0 : mix(0.2, 1.0, gradient);
    vColor = mix(uHorizon, uTop, smoothstep(0.0, 1.0, gradient));
    gl_Position = vec4(right, height * 2.0 - 1.0, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 outColor;
void main() { outColor = vec4(vColor, 1.0); }
)";

enum SkyUniform : size_t { kHorizon, kTop };

}  // namespace

SkyDrawer::SkyDrawer()
    : m_program("sky", kSkyVertex, kSkyFragment, ("#define BANDS " + std::to_string(kBands) + "\n").c_str(),
                {"uHorizon", "uTop"}) {
    glGenVertexArrays(1, &m_vertexArray);
}

SkyDrawer::~SkyDrawer() { glDeleteVertexArrays(1, &m_vertexArray); }

void SkyDrawer::Draw(GlState& state, const LightingSettings& lighting) {
    if (!m_program.Valid()) return;
    state.SetBlend(BlendMode::Opaque);
    // Neither depth test nor blending: a software rasteriser paints whole tiles of it fast.
    state.SetDepth(false, false);
    state.SetCulling(false);
    state.UseProgram(m_program.Id());
    glUniform3fv(m_program.Uniform(kHorizon), 1, glm::value_ptr(lighting.skyHorizonColor));
    glUniform3fv(m_program.Uniform(kTop), 1, glm::value_ptr(lighting.skyTopColor));
    glBindVertexArray(m_vertexArray);
    state.DrawTriangleArray(6 * (kBands + 1));
}

}  // namespace engine
