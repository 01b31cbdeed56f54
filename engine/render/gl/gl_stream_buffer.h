#pragma once
// GlStreamBuffer: a GL buffer refilled every frame, each upload into the next of three slots,
// so an upload seldom writes a buffer the driver still draws from: it would wait for the GPU to
// finish with it first (or make a tiled GPU copy it). Each slot grows by half again when an
// upload needs more than it holds and never shrinks, so steady frames only overwrite it.

#include <GLES3/gl3.h>

#include <array>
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

    // The slot last uploaded.
    GLuint Name() const { return m_slots[m_slot].name; }
    // Binds the next slot to the target and puts `items` at its start.
    template <class T>
    void Upload(std::span<const T> items) {
        UploadBytes(items.data(), items.size_bytes());
    }

private:
    struct Slot {
        GLuint name = 0;
        size_t capacity = 0;  // bytes
    };

    void UploadBytes(const void* data, size_t bytes);

    GLenum m_target;
    std::array<Slot, 3> m_slots;
    size_t m_slot = 0;
};

}  // namespace engine
