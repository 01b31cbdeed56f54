#pragma once
// The sound output: a null device headless.

namespace engine {

class AudioDevice {
public:
    // Advances every playing source by the frame's time.
    void Step(float deltaTime);
};

}  // namespace engine
