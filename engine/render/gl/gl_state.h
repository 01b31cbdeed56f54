#pragma once
// GlState: the GL pipeline state the renderer switches between draws (blending, depth,
// culling, scissor, program, texture), set only when it changes, and the frame's draw counts.

#include "engine/render/frame_stats.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <optional>

namespace engine {

// A byte offset into the bound buffer, as GL's pointer arguments take it.
inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

enum class BlendMode { Opaque, Alpha };

class GlState {
public:
    // Forgets what it knew and sets the defaults: opaque, no depth, no culling, no scissor.
    void Reset();

    void SetBlend(BlendMode mode);
    void SetDepth(bool test, bool write);
    void SetCulling(bool cull);
    // A rectangle of the framebuffer in pixels, origin bottom left; nullopt: no scissor.
    void SetScissor(const std::optional<RectInt>& rect);
    void UseProgram(GLuint program);
    void BindTexture(GLuint texture);

    // glDrawElements / glDrawElementsInstanced of triangles, counted.
    void DrawTriangles(GLsizei indexCount, GLenum indexType, const void* offset, GLsizei instances = 1);
    // glDrawArrays of triangles from the bound vertex array, counted.
    void DrawTriangleArray(GLsizei vertexCount);

    void ResetStats() { m_stats = {}; }
    const FrameStats& Stats() const { return m_stats; }

private:
    BlendMode m_blend = BlendMode::Opaque;
    bool m_depthTest = false;
    bool m_depthWrite = true;
    bool m_cull = false;
    std::optional<RectInt> m_scissor;
    GLuint m_program = 0;
    GLuint m_texture = 0;
    FrameStats m_stats;
};

}  // namespace engine
