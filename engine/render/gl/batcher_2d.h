#pragma once
// Batcher2D: draws DrawLists in their order. Neighbouring commands with equal state (picture,
// shader, grayscale, outline, clip) whose indices follow on merge into one draw; a clip
// rectangle becomes the scissor. Each shader with or without grayscale is a program of its own,
// so a plain picture costs only its texture. Distance pictures hold in their alpha a signed distance field
// with the edge at 0.5 and the command's spread of texels on either side (kDistanceSpread,
// FreeType's default, when it gives none), so an outline of w texels lies between 0.5 and
// 0.5 - w / (2 x spread).

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/gl/gl_stream_buffer.h"
#include "engine/render/gl/gl_texture_cache.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class Batcher2D {
public:
    static constexpr float kDistanceSpread = 8.0f;

    Batcher2D();
    ~Batcher2D();
    Batcher2D(const Batcher2D&) = delete;
    Batcher2D& operator=(const Batcher2D&) = delete;

    // Draws specks with every variant over the world and in it, so that the driver builds what it
    // needs for each now rather than in the middle of a level; the next frame's clear wipes them.
    void Warm(GlState& state, GlTextureCache& textures);
    // Hands every list the frame draws to the GPU in one upload. A list drawn without being
    // handed over is uploaded on its own.
    void Upload(std::span<const DrawList* const> lists);
    // Draws the list into the viewport; its clip rectangles are pixels of a target of
    // `targetSize`, which the viewport shows scaled.
    void Draw(GlState& state, GlTextureCache& textures, const DrawList& list, const RectInt& viewport,
              glm::ivec2 targetSize);

    std::span<const GlProgram> Programs() const { return m_variants; }

private:
    static constexpr size_t kVariants = 4;
    // Plain, grayscale, distance, distance and grayscale.
    static size_t VariantOf(const DrawCommand& command);

    // Where the list's indices start in the last upload, uploading it alone if it is not in it.
    uint32_t IndicesOf(const DrawList& list);
    // The state of the command drawing the list's `count` indices from its first.
    void Apply(GlState& state, GlTextureCache& textures, const DrawList& list, const DrawCommand& command, uint32_t count,
               const RectInt& viewport, glm::ivec2 targetSize);

    std::array<GlProgram, kVariants> m_variants;
    GLuint m_vertexArray = 0;
    GlStreamBuffer m_vertices{GL_ARRAY_BUFFER};
    GlStreamBuffer m_indices{GL_ELEMENT_ARRAY_BUFFER};
    // The lists of the last upload end to end, each list's indices moved past the vertices
    // before it; kept between frames.
    std::vector<DrawVertex> m_vertexData;
    std::vector<uint32_t> m_indexData;
    struct Uploaded {
        const DrawList* list;
        uint32_t firstIndex;
    };
    std::vector<Uploaded> m_uploaded;
};

}  // namespace engine
