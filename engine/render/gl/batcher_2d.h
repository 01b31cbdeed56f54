#pragma once
// Batcher2D: draws DrawLists in their order. Neighbouring commands with equal state (picture,
// shader, grayscale, outline, clip) whose indices follow on merge into one draw; a clip
// rectangle becomes the scissor. Distance pictures hold in their alpha a signed distance field
// with the edge at 0.5 and the command's spread of texels on either side (kDistanceSpread,
// FreeType's default, when it gives none), so an outline of w texels lies between 0.5 and
// 0.5 - w / (2 x spread).

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/gl/gl_texture_cache.h"

namespace engine {

class Batcher2D {
public:
    static constexpr float kDistanceSpread = 8.0f;

    Batcher2D();
    ~Batcher2D();
    Batcher2D(const Batcher2D&) = delete;
    Batcher2D& operator=(const Batcher2D&) = delete;

    // Draws the list into the viewport; its clip rectangles are pixels of a target of
    // `targetSize`, which the viewport shows scaled.
    void Draw(GlState& state, GlTextureCache& textures, const DrawList& list, const RectInt& viewport,
              glm::ivec2 targetSize);

private:
    void Upload(const DrawList& list);
    void Apply(GlState& state, GlTextureCache& textures, const DrawCommand& command, const RectInt& viewport,
               glm::ivec2 targetSize);

    GlProgram m_program;
    GLint m_viewProjection = -1;
    GLint m_picture = -1;
    GLint m_distance = -1;
    GLint m_grayscale = -1;
    GLint m_outlineColor = -1;
    GLint m_outlineWidth = -1;
    GLuint m_vertexArray = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
    size_t m_vertexCapacity = 0;
    size_t m_indexCapacity = 0;
};

}  // namespace engine
