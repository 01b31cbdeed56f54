/*
 * Keeps a list of suspended coroutines, each tied to an owning component, and resumes them as
 * frames pass. A co_await stores the kind of wait and its starting frame in the promise; StepFrame
 * and StepEndOfFrame read that to decide whom to resume. Stopping merely marks an entry, and
 * DestroyEnded frees the marked, finished and ownerless ones later, because a coroutine must not
 * be destroyed while it runs.
 */
#include "engine/core/routines.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/timing.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

// ---------------------------------------------------------------- Routine

void Routine::promise_type::unhandled_exception() {
    // Rethrowing recovers the exception's type. Returning normally afterwards takes the coroutine
    // to its final suspend, so it counts as done.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception("A routine ended with an exception: {0}", error.what());
    } catch (...) {
        Log::Exception("A routine ended with an exception");
    }
}

void Routine::promise_type::Await(Wait kind, double seconds) {
    wait = kind;
    sinceFrame = CurrentFrame();
    secondsLeft = seconds;
}

Routine::Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

Routine::Handle Routine::Release() { return std::exchange(m_handle, nullptr); }

// ---------------------------------------------------------------- Routines

Routines::~Routines() {
    // The final suspend keeps even a finished coroutine's frame allocated, so every entry still
    // needs its destroy.
    for (Entry& entry : m_entries) entry.handle.destroy();
}

void Routines::Start(Component& owner, Routine routine) {
    if (IsGone(&owner)) return;  // the routine is destroyed unrun
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    // Listed before its first step, so that a StopAll made inside that step finds it.
    m_entries.push_back({Ref<Component>(owner), handle});
    Resume(m_entries.size() - 1);
}

void Routines::StopAll(const Component& owner) {
    for (Entry& entry : m_entries)
        if (entry.owner.Get() == &owner) entry.stopped = true;
    // While a routine runs, the caller may be that very routine, so freeing is left to the next
    // step's DestroyEnded.
    if (m_resuming == 0) DestroyEnded();
}

int Routines::CountOf(const Component& owner) const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.owner.Get() == &owner && !HasEnded(entry);
    }));
}

bool Routines::HasEnded(const Entry& entry) const {
    return entry.stopped || entry.handle.done() || IsGone(entry.owner.Get());
}

void Routines::Resume(size_t index) {
    Routine::Handle handle = m_entries[index].handle;  // the list may grow while it runs
    // Cleared before resuming, since the next co_await sets the new wait during the call.
    handle.promise().wait = Routine::Wait::None;
    ++m_resuming;
    handle.resume();
    --m_resuming;
}

void Routines::StepFrame(float deltaTime) {
    const int frame = CurrentFrame();
    const size_t count = m_entries.size();  // routines started by these wait for their own waits
    for (size_t i = 0; i < count; ++i) {
        if (HasEnded(m_entries[i])) continue;
        Routine::promise_type& promise = m_entries[i].handle.promise();
        // A wait begun in frame 7 is first counted in frame 8.
        if (promise.sinceFrame >= frame) continue;
        if (promise.wait == Routine::Wait::Seconds) {
            promise.secondsLeft -= deltaTime;
            // A 0.5 second wait with 0.25 second frames has 0.25 left after the first and 0 after
            // the second, when it resumes.
            if (promise.secondsLeft <= kTimeEpsilon) Resume(i);
        } else if (promise.wait == Routine::Wait::NextFrame) {
            Resume(i);
        }
    }
    DestroyEnded();
}

void Routines::StepEndOfFrame() {
    const size_t count = m_entries.size();  // a wait begun from here is for the next frame's end
    // Each index is visited once, so a routine that awaits the end of frame again is not resumed
    // twice here.
    for (size_t i = 0; i < count; ++i) {
        if (HasEnded(m_entries[i])) continue;
        if (m_entries[i].handle.promise().wait == Routine::Wait::EndOfFrame) Resume(i);
    }
    DestroyEnded();
}

void Routines::DestroyEnded() {
    std::erase_if(m_entries, [this](const Entry& entry) {
        if (!HasEnded(entry)) return false;
        Routine::Handle handle = entry.handle;  // the experimental handle's destroy is not const
        handle.destroy();
        return true;
    });
}

void StartRoutine(Component& owner, Routine routine) {
    World::Current().GetRoutines().Start(owner, std::move(routine));
}

void StopAllRoutines(const Component& owner) { World::Current().GetRoutines().StopAll(owner); }

}  // namespace engine
