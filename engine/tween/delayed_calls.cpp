/*
 * Keeps waiting callbacks in a vector and counts them down in Step. A handle holds only an id,
 * which is looked up in the current world on each use. Cancelling marks an entry done, and Step
 * erases finished entries after its loop, so indices hold while callbacks run.
 */
#include "engine/tween/delayed_calls.h"

#include "engine/core/world.h"
#include "engine/tween/timing.h"

#include <algorithm>
#include <utility>

namespace engine {

bool DelayedCallHandle::IsPending() const {
    return World::HasCurrent() && World::Current().GetDelayedCalls().IsPending(*this);
}

void DelayedCallHandle::Cancel() const {
    if (World::HasCurrent()) World::Current().GetDelayedCalls().Cancel(*this);
}

DelayedCallHandle DelayedCalls::Add(float seconds, std::function<void()> callback, Object* owner) {
    Call& call = m_calls.emplace_back();
    call.id = m_nextId++;
    call.startFrame = CurrentFrame();
    call.secondsLeft = std::max(0.0f, seconds);
    call.owner = Ref<Object>(owner);
    // Tells a call that never had an owner from one whose owner is gone, since both can give a
    // null pointer later.
    call.hasOwner = owner != nullptr;
    call.callback = std::move(callback);
    return DelayedCallHandle(call.id);
}

void DelayedCalls::Cancel(DelayedCallHandle call) {
    // Ids start at 1, so a default handle with id 0 matches nothing.
    for (Call& pending : m_calls)
        if (pending.id == call.m_id) pending.done = true;
}

bool DelayedCalls::IsPending(DelayedCallHandle call) const {
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const Call& pending) { return pending.id == call.m_id && !pending.done; });
}

void DelayedCalls::Step(float deltaTime) {
    const int frame = CurrentFrame();
    // By index: a callback may register calls (they wait for the next frame) or cancel others.
    for (size_t i = 0; i < m_calls.size(); ++i) {
        Call& call = m_calls[i];
        if (call.done || call.startFrame >= frame) continue;
        if (call.hasOwner && IsGone(call.owner.Get())) {
            call.done = true;
            continue;
        }
        call.secondsLeft -= deltaTime;
        if (call.secondsLeft > kTimeEpsilon) continue;
        // Set before the callback runs, so its own handle already reads as not pending inside it.
        call.done = true;
        std::function<void()> callback = std::move(call.callback);  // `call` may move while it runs
        if (callback) callback();
    }
    std::erase_if(m_calls, [](const Call& call) { return call.done; });
}

DelayedCallHandle DelayedCall(float seconds, std::function<void()> callback, Object* owner) {
    return World::Current().GetDelayedCalls().Add(seconds, std::move(callback), owner);
}

}  // namespace engine
