#pragma once
// FramePacer: holds each frame back until its place on the wall clock, one frame every
// `frameTime` seconds from the moment the pacer was made, so that sound played by the frames
// lines up with them. A late frame is not made up for by waiting less later: frames that fell
// behind run at once until they are on time again.

#include <chrono>

class FramePacer {
public:
    explicit FramePacer(double frameTime);

    // Waits until frame `frame` (from 1) may begin: (frame - 1) frame times after the start.
    void WaitForFrame(int frame) const;

private:
    std::chrono::steady_clock::time_point m_start;
    std::chrono::duration<double> m_frameTime;
};
