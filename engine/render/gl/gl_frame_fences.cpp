#include "engine/render/gl/gl_frame_fences.h"

#include "engine/core/log.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// WebGL may not block on a fence; the browser keeps its own frames in check.
void WaitFor(GLsync) {}
#else
// Longer than any frame takes; a driver that never signals does not hang the game.
constexpr GLuint64 kWaitNanoseconds = 2'000'000'000;

void WaitFor(GLsync fence) {
    if (glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds) == GL_TIMEOUT_EXPIRED)
        Log::Warning("The driver has not finished a frame within {0} s", kWaitNanoseconds / 1'000'000'000);
}
#endif

}  // namespace

GlFrameFences::~GlFrameFences() {
    for (GLsync fence : m_fences)
        if (fence) glDeleteSync(fence);
}

void GlFrameFences::FrameShown() {
    // The slot about to take this frame's fence holds the one of the frame before last; the
    // other slot holds the frame before this one's.
    const size_t previous = 1 - m_next;
    if (m_fences[previous]) WaitFor(m_fences[previous]);
    if (m_fences[m_next]) glDeleteSync(m_fences[m_next]);
    m_fences[m_next] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    m_next = previous;
}

int GlFrameFences::InFlight() const {
    int count = 0;
    for (GLsync fence : m_fences) {
        if (!fence) continue;
        GLint status = GL_SIGNALED;
        glGetSynciv(fence, GL_SYNC_STATUS, 1, nullptr, &status);
        if (status != GL_SIGNALED) ++count;
    }
    return count;
}

}  // namespace engine
