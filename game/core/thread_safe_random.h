#pragma once
// ThreadSafeRandom: one generator per thread, for shuffles off the main thread. A thread's
// generator is made on its first use there, seeded from the milliseconds since start-up
// times 31 plus the thread's number.

#include "engine/core/random.h"

#include <cstdint>

namespace Kavo::Utils {

class ThreadSafeRandom {
public:
    static engine::RandomGenerator& ThisThreadsRandom();

    // tickCountMs * 31 + threadId in wrapping 32-bit arithmetic.
    static int32_t SeedFor(int32_t tickCountMs, int32_t threadId);
    // The calling thread's number: 1 for the first thread that asks, then 2, 3, ...
    static int32_t CurrentThreadId();

    // Restarts the calling thread's generator from a fixed seed, so tests repeat.
    static void ResetForTests(uint32_t seed);
};

}  // namespace Kavo::Utils
