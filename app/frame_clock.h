#pragma once
// FrameClock: the time of each windowed frame. Measured on the wall clock and held to at most
// kMaxFrameTime, so a stall never carries the chef through a door pair in one frame; or, with
// a fixed step, exactly the headless frame time whatever the wall clock says.

#include <chrono>

class FrameClock {
public:
    static constexpr float kMaxFrameTime = 1.0f / 15.0f;

    FrameClock(bool fixedStep, float fixedFrameTime);

    // The time of the frame about to run: the wall time since the previous call.
    float NextFrame();
    // Forgets the time that passed since the previous frame (a pause).
    void Restart();
    // A real-time loop whose frame was shown without waiting for the display waits out the
    // rest of the display's `refreshPeriod` instead of spinning; a fixed-step run goes as fast as
    // it can.
    void Pace(double refreshPeriod) const;

private:
    using Clock = std::chrono::steady_clock;

    bool m_fixedStep;
    float m_fixedFrameTime;
    Clock::time_point m_last;
};

// A measured frame time held inside (0, kMaxFrameTime].
float ClampFrameTime(double seconds);
