#pragma once
// BaseTimer: counts a duration down by the frame time and calls its callback once, with the
// payload its creator chose. Timers are shared records: the timer service and whoever made
// the timer hold it through std::shared_ptr.

#include <any>
#include <functional>
#include <utility>

namespace Kavo::Timer {

class BaseTimer {
public:
    using Callback = std::function<void(const std::any& timerData)>;

    BaseTimer(float duration, Callback onTimerFinished = {}, std::any timerData = {})
        : m_duration(duration), m_onTimerFinished(std::move(onTimerFinished)), m_timerData(std::move(timerData)) {}

    bool IsDone() const { return m_isDone; }

    // Counts down (possibly below zero); the first time the rest is at most zero the timer
    // is done and its callback runs.
    void Update(float deltaTime) {
        m_duration -= deltaTime;
        if (m_duration > 0.0f || m_isDone) return;
        m_isDone = true;
        if (m_onTimerFinished) m_onTimerFinished(m_timerData);
    }

private:
    bool m_isDone = false;
    float m_duration;
    Callback m_onTimerFinished;
    std::any m_timerData;
};

}  // namespace Kavo::Timer
