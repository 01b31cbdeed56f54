#pragma once
// SkyDrawer: the backdrop behind a camera's view, a vertical gradient of the viewport from the
// horizon colour at the bottom to the top colour, painted over the whole viewport before the
// camera's meshes, in bands whose corners carry the colour.

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/scene_lighting.h"

#include <span>

namespace engine {

class SkyDrawer {
public:
    SkyDrawer();
    ~SkyDrawer();
    SkyDrawer(const SkyDrawer&) = delete;
    SkyDrawer& operator=(const SkyDrawer&) = delete;

    std::span<const GlProgram> Programs() const { return {&m_program, 1}; }
    void Draw(GlState& state, const LightingSettings& lighting);

private:
    GlProgram m_program;
    GLuint m_vertexArray = 0;  // empty: the corners come from the vertex index
};

}  // namespace engine
