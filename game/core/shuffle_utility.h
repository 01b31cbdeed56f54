#pragma once
// ShuffleUtility: uniform in-place shuffles of an indexable list. Shuffle draws from one
// shared generator and is for the main thread; ThreadSafeShuffle draws from the calling
// thread's own generator and may run on any thread.

#include "engine/core/random.h"
#include "game/core/thread_safe_random.h"

#include <cstdint>
#include <utility>

namespace Kavo::Utils {

class ShuffleUtility {
public:
    template <class List>
    static void Shuffle(List& list) {
        ShuffleWith(list, Rng());
    }

    template <class List>
    static void ThreadSafeShuffle(List& list) {
        ShuffleWith(list, ThreadSafeRandom::ThisThreadsRandom());
    }

    // The shared generator, seeded from the clock when the program starts.
    static engine::RandomGenerator& Rng();
    static void ResetForTests(uint32_t seed) { Rng().Seed(seed); }

private:
    // Swaps a uniformly drawn element of the unshuffled prefix to its end, shrinking the
    // prefix by one each time; a list of 0 or 1 elements makes no draw.
    template <class List>
    static void ShuffleWith(List& list, engine::RandomGenerator& random) {
        using std::swap;
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = random.Range(0, n);
            --n;
            swap(list[k], list[n]);
        }
    }
};

}  // namespace Kavo::Utils
