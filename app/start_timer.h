#pragma once
// StartTimer: the stages of a start timed one after another, in milliseconds, for the log's
// account of how long the first frame took to show.

#include <chrono>

class StartTimer {
public:
    // The time since the last lap (or since the timer was made); a new lap begins.
    double Lap() {
        const Clock::time_point now = Clock::now();
        const double milliseconds = std::chrono::duration<double, std::milli>(now - m_lap).count();
        m_lap = now;
        return milliseconds;
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_lap = Clock::now();
};
