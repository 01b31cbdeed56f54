/*
 * Measures the time between frames on a steady clock, or hands out a fixed step, and can sleep out
 * the rest of a display period.
 */
#include "app/frame_clock.h"

#include <algorithm>
#include <thread>

namespace {
// The shortest frame a measurement gives: a clock that did not move still moves time on.
constexpr double kMinFrameTime = 1e-4;
}  // namespace

FrameClock::FrameClock(bool fixedStep, float fixedFrameTime)
    : m_fixedStep(fixedStep), m_fixedFrameTime(fixedFrameTime), m_last(Clock::now()) {}

float FrameClock::NextFrame() {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    return m_fixedStep ? m_fixedFrameTime : ClampFrameTime(seconds);
}

void FrameClock::Restart() { m_last = Clock::now(); }

// Counts from the start of the current frame: 5 ms into a 16 ms period it sleeps about 11, and
// past the period not at all.
void FrameClock::Pace(double refreshPeriod) const {
    if (m_fixedStep) return;
    std::this_thread::sleep_until(m_last + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(refreshPeriod)));
}

float ClampFrameTime(double seconds) {
    // Written as a negation so that NaN gets the minimum too.
    if (!(seconds > kMinFrameTime)) return static_cast<float>(kMinFrameTime);
    return static_cast<float>(std::min(seconds, static_cast<double>(FrameClock::kMaxFrameTime)));
}
