#pragma once
// TimerManager: the countdown service. Every frame it advances each registered timer by the
// frame's game time, walking the list by index while re-reading its length, so a timer that
// a callback adds runs in the same frame and one removed under the walk shifts the rest; the
// timers done after the walk are dropped in the same frame.

#include "engine/core/component.h"
#include "game/core/base_timer.h"

#include <memory>
#include <queue>
#include <vector>

namespace Kavo::Timer {

class TimerManager : public engine::Component {
public:
    // No check for duplicates: a timer added twice runs down twice as fast.
    void Add(std::shared_ptr<BaseTimer> timer);
    // Removes the first occurrence, if any.
    void Remove(const std::shared_ptr<BaseTimer>& timer);

    const std::vector<std::shared_ptr<BaseTimer>>& Timers() const { return m_timers; }

    void Update() override;

private:
    std::vector<std::shared_ptr<BaseTimer>> m_timers;
    std::queue<std::shared_ptr<BaseTimer>> m_removingTimers;
    // The timer being advanced, kept alive while its callback may remove it from the list.
    std::shared_ptr<BaseTimer> m_cacheTimer;
};

}  // namespace Kavo::Timer
