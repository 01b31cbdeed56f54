#pragma once
// Frame-stepped routines started on a component.

namespace engine {

class Routines {
public:
    // Resumes routines waiting for a frame or for an amount of game time.
    void StepFrame(float deltaTime);
    // Resumes routines waiting for the end of the frame.
    void StepEndOfFrame();
};

}  // namespace engine
