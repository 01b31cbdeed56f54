/*
 * Each due time is counted from the fixed start, so waiting errors do not add up over frames.
 */
#include "app/frame_pacer.h"

#include <thread>

FramePacer::FramePacer(double frameTime) : m_start(std::chrono::steady_clock::now()), m_frameTime(frameTime) {}

void FramePacer::WaitForFrame(int frame) const {
    const auto due = m_start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(m_frameTime * (frame - 1));
    std::this_thread::sleep_until(due);
}
