/*
 * Keeps a copy of the GL state it manages and calls GL only when a setter asks for something
 * different. The copy is right only while changes go through these setters, so Reset sets both
 * sides without comparing, to recover from GL calls made elsewhere. The draw methods add to the
 * statistics, which Reset leaves alone.
 */
#include "engine/render/gl/gl_state.h"

namespace engine {

void GlState::Reset() {
    glDisable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over an opaque 1 gives 0.5 + 1
    // * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_blend = BlendMode::Opaque;
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Depth clears obey this mask too, so a clear right after Reset takes effect.
    glDepthMask(GL_TRUE);
    m_depthTest = false;
    m_depthWrite = true;
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    m_cull = false;
    glDisable(GL_SCISSOR_TEST);
    m_scissor.reset();
    glUseProgram(0);
    m_program = 0;
    // Only unit 0 is tracked; BindTexture relies on it staying active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_texture = 0;
}

void GlState::SetBlend(BlendMode mode) {
    if (mode == m_blend) return;
    if (mode == BlendMode::Alpha)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    m_blend = mode;
}

void GlState::SetDepth(bool test, bool write) {
    if (test != m_depthTest) {
        if (test)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        m_depthTest = test;
    }
    if (write != m_depthWrite) {
        glDepthMask(write ? GL_TRUE : GL_FALSE);
        m_depthWrite = write;
    }
}

void GlState::SetCulling(bool cull) {
    if (cull == m_cull) return;
    if (cull)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    m_cull = cull;
}

void GlState::SetScissor(const std::optional<RectInt>& rect) {
    if (!rect) {
        if (m_scissor) glDisable(GL_SCISSOR_TEST);
        m_scissor.reset();
        return;
    }
    if (!m_scissor) glEnable(GL_SCISSOR_TEST);
    // Once the scissor has been off, m_scissor is empty and differs from any rectangle, so the box
    // is set again.
    if (m_scissor != rect) glScissor(rect->x, rect->y, rect->width, rect->height);
    m_scissor = rect;
}

void GlState::UseProgram(GLuint program) {
    if (program == m_program) return;
    glUseProgram(program);
    m_program = program;
}

void GlState::BindTexture(GLuint texture) {
    if (texture == m_texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    m_texture = texture;
}

void GlState::DrawTriangles(GLsizei indexCount, GLenum indexType, const void* offset, GLsizei instances) {
    if (indexCount <= 0 || instances <= 0) return;
    if (instances == 1)
        glDrawElements(GL_TRIANGLES, indexCount, indexType, offset);
    else
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, indexType, offset, instances);
    ++m_stats.drawCalls;
    // Counts triangles over all instances: 36 indices drawn 10 times add 36 / 3 * 10 = 120.
    m_stats.triangles += indexCount / 3 * instances;
}

void GlState::DrawTriangleArray(GLsizei vertexCount) {
    if (vertexCount <= 0) return;
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    ++m_stats.drawCalls;
    m_stats.triangles += vertexCount / 3;
}

}  // namespace engine
