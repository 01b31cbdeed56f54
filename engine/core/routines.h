#pragma once
// Frame-stepped routines started on a component: C++20 coroutines returning engine::Routine.
//
//     engine::Routine Fade(AudioSource& source, float time) {
//         while (...) { ...; co_await engine::WaitForNextFrame{}; }
//     }
//     engine::StartRoutine(*this, Fade(source, 1.0f));
//
// A routine's first step runs at once inside StartRoutine, up to its first co_await. It ends,
// destroyed without being resumed, when StopAllRoutines is called for its component or when
// the component or its game object is destroyed (from the Destroy call on). A routine that
// stops its own component's routines runs on to its next co_await and ends there.
//
// Timing, as for tweens: a wait begun during frame N counts the frames after N.
//     WaitForNextFrame   resumes in frame N+1, after Update;
//     WaitForSeconds(s)  resumes after Update of the first later frame where the summed game
//                        time of the frames after N reaches s (0: frame N+1);
//     WaitForEndOfFrame  resumes at the end of frame N, before deferred destroys; begun during
//                        the end of frame itself, at the end of frame N+1.
// A routine that throws ends there; the exception goes to the log.

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

#include <vector>

namespace engine {

class Component;

class Routine {
public:
    enum class Wait { None, NextFrame, Seconds, EndOfFrame };

    struct promise_type {
        Wait wait = Wait::None;
        int sinceFrame = 0;
        double secondsLeft = 0.0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        void Await(Wait kind, double seconds = 0.0);
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Hands the coroutine over to its new owner; this Routine becomes empty.
    Handle Release();

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().Await(Routine::Wait::NextFrame); }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().Await(Routine::Wait::Seconds, seconds); }
    void await_resume() const noexcept {}
    float seconds;
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().Await(Routine::Wait::EndOfFrame); }
    void await_resume() const noexcept {}
};

class Routines {
public:
    Routines() = default;
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    void Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    // Routines of the component that have not ended.
    int CountOf(const Component& owner) const;

    // Resumes routines waiting for a frame or for an amount of game time.
    void StepFrame(float deltaTime);
    // Resumes routines waiting for the end of the frame.
    void StepEndOfFrame();

private:
    struct Entry {
        Ref<Component> owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    bool HasEnded(const Entry& entry) const;
    void Resume(size_t index);
    void DestroyEnded();

    std::vector<Entry> m_entries;
    int m_resuming = 0;  // routines running now: ended ones are destroyed once none runs
};

// On the current world's service.
void StartRoutine(Component& owner, Routine routine);
void StopAllRoutines(const Component& owner);

}  // namespace engine
