/*
 * Owns one GL buffer and overwrites it from the start on each upload.
 */
#include "engine/render/gl/gl_stream_buffer.h"

namespace engine {

GlStreamBuffer::GlStreamBuffer(GLenum target) : m_target(target) { glGenBuffers(1, &m_name); }

GlStreamBuffer::~GlStreamBuffer() { glDeleteBuffers(1, &m_name); }

void GlStreamBuffer::UploadBytes(const void* data, size_t bytes) {
    glBindBuffer(m_target, m_name);
    if (bytes > m_capacity) {
        // An upload of 100 bytes into an empty buffer reserves 150, so slightly larger ones need
        // no new storage.
        m_capacity = bytes + bytes / 2;
        glBufferData(m_target, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(m_target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
