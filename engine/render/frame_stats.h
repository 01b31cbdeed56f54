#pragma once
// FrameStats: what drawing a frame cost, counted by the renderer.

namespace engine {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine
