#pragma once
// GlStreamBuffer: a GL buffer refilled every frame. It grows by half again when a frame needs
// more than it holds and never shrinks, so steady frames only overwrite it.

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

namespace engine {

class GlStreamBuffer {
public:
    // `target`: GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER (bound into the vertex array that is
    // bound when it uploads).
    explicit GlStreamBuffer(GLenum target);
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    GLuint Name() const { return m_name; }
    // Binds the buffer to its target and puts `items` at its start.
    template <class T>
    void Upload(std::span<const T> items) {
        UploadBytes(items.data(), items.size_bytes());
    }

private:
    void UploadBytes(const void* data, size_t bytes);

    GLenum m_target;
    GLuint m_name = 0;
    size_t m_capacity = 0;  // bytes
};

}  // namespace engine
