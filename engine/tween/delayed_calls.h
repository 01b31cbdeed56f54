#pragma once
// Callbacks after N seconds of game time, optionally tied to an owner object: a call whose
// owner has been destroyed (or is being destroyed) is dropped without being called.
//
// Timing: a call registered during frame N counts the game time of the frames after N and
// fires, once, in the first frame where that time reaches its delay (within a small
// tolerance for float rounding): after 1 s at 1/60 s per frame, in frame N+60. A delay of 0
// fires in frame N+1. Calls run in registration order, after the frame's tweens.

#include "engine/core/ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class DelayedCallHandle {
public:
    DelayedCallHandle() = default;
    // Still waiting: neither called, cancelled nor dropped.
    bool IsPending() const;
    void Cancel() const;

private:
    friend class DelayedCalls;
    explicit DelayedCallHandle(uint64_t id) : m_id(id) {}
    uint64_t m_id = 0;  // 0: no call
};

class DelayedCalls {
public:
    DelayedCallHandle Add(float seconds, std::function<void()> callback, Object* owner = nullptr);
    void Cancel(DelayedCallHandle call);
    bool IsPending(DelayedCallHandle call) const;

    void Step(float deltaTime);

private:
    struct Call {
        uint64_t id = 0;
        int startFrame = 0;
        double secondsLeft = 0.0;
        Ref<Object> owner;
        bool hasOwner = false;
        bool done = false;
        std::function<void()> callback;
    };
    std::vector<Call> m_calls;
    uint64_t m_nextId = 1;
};

// Registers with the current world's service.
DelayedCallHandle DelayedCall(float seconds, std::function<void()> callback, Object* owner = nullptr);

}  // namespace engine
