/*
 * Forwards static calls to the TimeState of the current world, so a world must exist first. During
 * a fixed step DeltaTime gives the fixed delta, letting the same code run in either hook.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine {

float Time::DeltaTime() {
    const TimeState& time = World::Current().GetTime();
    return time.inFixedStep ? time.fixedDeltaTime : time.deltaTime;
}
float Time::UnscaledDeltaTime() { return World::Current().GetTime().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return World::Current().GetTime().fixedDeltaTime; }
float Time::TimeSinceStart() { return World::Current().GetTime().time; }
int Time::FrameCount() { return World::Current().GetTime().frameCount; }
float Time::TimeScale() { return World::Current().GetTime().timeScale; }
// A negative scale becomes 0; World::Step applies the new scale from the next frame.
void Time::SetTimeScale(float scale) { World::Current().GetTime().timeScale = scale < 0 ? 0 : scale; }

}  // namespace engine
