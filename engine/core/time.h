#pragma once
// Game time of the running world: the frame's scaled delta, the fixed step, time since start
// and the frame count. Headless runs use a fixed delta so that every run repeats exactly.

namespace engine {

// Accumulated frame times land within this of a clip's end on the frame they should.
constexpr double kClipEndTolerance = 1e-5;

struct TimeState {
    float deltaTime = 1.0f / 60.0f;       // scaled time of the current frame
    float unscaledDeltaTime = 1.0f / 60.0f;
    float fixedDeltaTime = 1.0f / 60.0f;
    float timeScale = 1.0f;
    float time = 0.0f;                    // scaled seconds since the world started
    float unscaledTime = 0.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};

// Static reads of the current world's time, as components expect them.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeSinceStart();
    static int FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
