#pragma once
// What tweens, delayed calls and routines share: the frame their time is counted in, the
// tolerance for float rounding of summed frame times, and the test that an object they
// depend on has gone.

namespace engine {

class Object;

// Far below one frame, above the rounding of thousands of summed float frame times.
inline constexpr double kTimeEpsilon = 1e-5;

// The current world's frame count: 0 before its first frame.
int CurrentFrame();

// Absent, destroyed, or being destroyed (a component also when its game object is).
bool IsGone(const Object* object);

}  // namespace engine
