/*
 * Ticks the timers in a walk that lets callbacks change the list, and takes finished ones out
 * after it.
 */
#include "game/core/timer_manager.h"

#include "engine/core/time.h"

#include <algorithm>

namespace Kavo::Timer {

void TimerManager::Add(std::shared_ptr<BaseTimer> timer) { m_timers.push_back(std::move(timer)); }

void TimerManager::Remove(const std::shared_ptr<BaseTimer>& timer) {
    const auto found = std::find(m_timers.begin(), m_timers.end(), timer);
    if (found != m_timers.end()) m_timers.erase(found);
}

void TimerManager::Update() {
    if (m_timers.empty()) return;
    const float deltaTime = engine::Time::DeltaTime();
    for (size_t i = 0; i < m_timers.size(); ++i) {
        m_cacheTimer = m_timers[i];
        m_cacheTimer->Update(deltaTime);
        // Queued, not erased, since erasing here would shift the next timer into this slot and
        // skip it.
        if (m_cacheTimer->IsDone()) m_removingTimers.push(m_cacheTimer);
    }
    while (!m_removingTimers.empty()) {
        // A timer that a callback has already taken out is simply not found.
        Remove(m_removingTimers.front());
        m_removingTimers.pop();
    }
}

}  // namespace Kavo::Timer
