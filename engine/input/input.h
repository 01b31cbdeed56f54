#pragma once
// Pointer and key input of the current frame, sampled at the start of the frame.

namespace engine {

class Input {
public:
    // Takes the events that arrived since the last frame as this frame's state.
    void BeginFrame();
};

}  // namespace engine
