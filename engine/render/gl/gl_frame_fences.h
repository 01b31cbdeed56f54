#pragma once
// GlFrameFences: keeps the frames queued to the driver few. A fence marks the end of each shown
// frame and is waited on one frame later, so at most two frames are ever in flight: a driver
// that queues without limit (Mesa's software one does) would otherwise hold every frame's
// commands and grow without bound. The browser keeps its own frames in check, and WebGL may not
// block, so there it only counts.

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

namespace engine {

class GlFrameFences {
public:
    GlFrameFences() = default;
    ~GlFrameFences();
    GlFrameFences(const GlFrameFences&) = delete;
    GlFrameFences& operator=(const GlFrameFences&) = delete;

    // The frame just shown: waits for the frame before it, then marks this one.
    void FrameShown();
    // The marked frames the driver has not finished.
    int InFlight() const;

private:
    std::array<GLsync, 2> m_fences{};  // the last shown frame's last
    size_t m_next = 0;
};

}  // namespace engine
