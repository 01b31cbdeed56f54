/*
 * Moves to the next slot before writing, so Name() changes with each upload and must be read again
 * afterwards.
 */
#include "engine/render/gl/gl_stream_buffer.h"

namespace engine {

GlStreamBuffer::GlStreamBuffer(GLenum target) : m_target(target) {
    for (Slot& slot : m_slots) glGenBuffers(1, &slot.name);
}

GlStreamBuffer::~GlStreamBuffer() {
    for (Slot& slot : m_slots) glDeleteBuffers(1, &slot.name);
}

void GlStreamBuffer::UploadBytes(const void* data, size_t bytes) {
    m_slot = (m_slot + 1) % m_slots.size();
    Slot& slot = m_slots[m_slot];
    glBindBuffer(m_target, slot.name);
    if (bytes > slot.capacity) {
        // An upload of 1000 bytes reserves 1500, so this slot takes later uploads up to that size
        // without reallocating.
        slot.capacity = bytes + bytes / 2;
        glBufferData(m_target, static_cast<GLsizeiptr>(slot.capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(m_target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
