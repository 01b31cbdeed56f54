/*
 * Keeps one lazily made generator in thread-local storage, so threads draw without a lock. The
 * seed mixes the tick count with a per-thread number, which sets apart threads that start in the
 * same millisecond.
 */
#include "game/core/thread_safe_random.h"

#include <atomic>
#include <chrono>
#include <optional>

namespace Kavo::Utils {

namespace {

thread_local std::optional<engine::RandomGenerator> Local;

// Milliseconds since start-up, wrapping like a 32-bit tick counter.
int32_t TickCount() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<int32_t>(
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()));
}

}  // namespace

engine::RandomGenerator& ThreadSafeRandom::ThisThreadsRandom() {
    if (!Local) Local.emplace(static_cast<uint32_t>(SeedFor(TickCount(), CurrentThreadId())));
    return *Local;
}

int32_t ThreadSafeRandom::SeedFor(int32_t tickCountMs, int32_t threadId) {
    // Unsigned arithmetic wraps where signed overflow would be undefined; 1000 ms on thread 2
    // gives 31002.
    return static_cast<int32_t>(static_cast<uint32_t>(tickCountMs) * 31u + static_cast<uint32_t>(threadId));
}

int32_t ThreadSafeRandom::CurrentThreadId() {
    static std::atomic<int32_t> next{1};
    // Drawn once per thread, the atomic counter keeping concurrent first calls apart.
    thread_local const int32_t id = next.fetch_add(1);
    return id;
}

void ThreadSafeRandom::ResetForTests(uint32_t seed) { Local.emplace(seed); }

}  // namespace Kavo::Utils
