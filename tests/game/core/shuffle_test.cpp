/*
 * Shuffling and its random sources are tested for repeatability, fairness and use from several
 * threads. Shuffle draws from one shared generator, while ThreadSafeShuffle draws from a generator
 * belonging to the calling thread. Each has its own ResetForTests, and a test that needs a fixed
 * sequence must call the matching one right before shuffling.
 */
#include "game/core/shuffle_utility.h"
#include "game/core/thread_safe_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

using Kavo::Utils::ShuffleUtility;
using Kavo::Utils::ThreadSafeRandom;

namespace {

// Gives 0 to n-1 in order, so a sorted shuffle can be compared with it to prove that nothing was
// lost or doubled.
std::vector<int> Iota(int n) {
    std::vector<int> values(static_cast<size_t>(n));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

TEST(ShuffleUtilityTest, ShuffleIsAPermutationAndRepeatsForTheSameSeed) {
    ShuffleUtility::ResetForTests(7);
    std::vector<int> first = Iota(20);
    ShuffleUtility::Shuffle(first);
    ShuffleUtility::ResetForTests(7);
    std::vector<int> second = Iota(20);
    ShuffleUtility::Shuffle(second);

    EXPECT_EQ(first, second);
    // A shuffle that did nothing would pass the other two checks. With a fixed seed this result is
    // the same in every run.
    EXPECT_NE(first, Iota(20));
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Iota(20));
}

TEST(ShuffleUtilityTest, ListsOfZeroOrOneElementMakeNoDraw) {
    engine::RandomGenerator fresh(11);
    // The first number of a generator with the same seed. If shuffling a short list had drawn
    // anything, the shared generator would already be past this value.
    const uint32_t firstDraw = fresh.NextUInt();
    for (int size : {0, 1}) {
        ShuffleUtility::ResetForTests(11);
        std::vector<std::string> list(static_cast<size_t>(size), "only");
        ShuffleUtility::Shuffle(list);
        EXPECT_EQ(list, std::vector<std::string>(static_cast<size_t>(size), "only"));
        EXPECT_EQ(ShuffleUtility::Rng().NextUInt(), firstDraw);
    }
}

TEST(ShuffleUtilityTest, EveryOrderOfThreeIsAboutEquallyLikely) {
    ShuffleUtility::ResetForTests(2024);
    std::map<std::vector<int>, int> seen;
    constexpr int kRounds = 60000;
    for (int i = 0; i < kRounds; ++i) {
        std::vector<int> list = Iota(3);
        ShuffleUtility::Shuffle(list);
        ++seen[list];
    }
    // All six orders must turn up before their counts are worth comparing.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // Each order is expected 60000 / 6 = 10000 times, give or take 1000. The fixed seed keeps
        // the counts the same from run to run.
        EXPECT_NEAR(count, kRounds / 6, kRounds / 60) << order[0] << order[1] << order[2];
    }
}

// A fixed-size array goes through the same call as a vector, so the shuffle must not depend on
// vector-only operations.
TEST(ShuffleUtilityTest, ShufflesAnyIndexableList) {
    ShuffleUtility::ResetForTests(3);
    std::array<char, 5> letters{'a', 'b', 'c', 'd', 'e'};
    ShuffleUtility::Shuffle(letters);
    std::string sorted(letters.begin(), letters.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "abcde");
}

TEST(ThreadSafeRandomTest, SeedIsTicksTimes31PlusThreadIdWrapping) {
    EXPECT_EQ(ThreadSafeRandom::SeedFor(1000, 1), 31001);
    // The product is too large for 32 bits and wraps. The expected value is worked out in unsigned
    // arithmetic, because signed overflow is undefined in C++. A negative tick count works too: -1
    // * 31 + 2 = -29.
    EXPECT_EQ(ThreadSafeRandom::SeedFor(INT_MAX, 1), static_cast<int32_t>(static_cast<uint32_t>(INT_MAX) * 31u + 1u));
    EXPECT_EQ(ThreadSafeRandom::SeedFor(-1, 2), -29);
}

TEST(ThreadSafeRandomTest, EachThreadHasItsOwnGeneratorAndNumber) {
    const engine::RandomGenerator* mainGenerator = &ThreadSafeRandom::ThisThreadsRandom();
    // A second call on the same thread returns the same generator, so its sequence continues and
    // isn't restarted.
    EXPECT_EQ(&ThreadSafeRandom::ThisThreadsRandom(), mainGenerator);
    const int32_t mainId = ThreadSafeRandom::CurrentThreadId();

    constexpr int kThreads = 4;
    std::array<const engine::RandomGenerator*, kThreads> generators{};
    std::array<int32_t, kThreads> ids{};
    std::array<std::vector<int>, kThreads> shuffled;
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while the threads run. Each
    // thread writes only to its own slot of the arrays, so they need no lock.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            generators[t] = &ThreadSafeRandom::ThisThreadsRandom();
            ids[t] = ThreadSafeRandom::CurrentThreadId();
            shuffled[t] = Iota(50);
            for (int round = 0; round < 200; ++round) ShuffleUtility::ThreadSafeShuffle(shuffled[t]);
        });
    // The results may be read only after every thread has been joined.
    for (std::thread& thread : threads) thread.join();

    std::set<const engine::RandomGenerator*> distinct(generators.begin(), generators.end());
    distinct.insert(mainGenerator);
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads + 1));
    std::set<int32_t> distinctIds(ids.begin(), ids.end());
    distinctIds.insert(mainId);
    EXPECT_EQ(distinctIds.size(), static_cast<size_t>(kThreads + 1));
    for (std::vector<int>& list : shuffled) {
        std::sort(list.begin(), list.end());
        // After 200 shuffles run alongside the other threads, each list still holds exactly its 50
        // values.
        EXPECT_EQ(list, Iota(50));
    }
}

TEST(ThreadSafeRandomTest, ResetMakesThisThreadsShufflesRepeat) {
    // Resets the calling thread's generator, which ThreadSafeShuffle uses, so both shuffles start
    // from the same point.
    ThreadSafeRandom::ResetForTests(5);
    std::vector<int> first = Iota(10);
    ShuffleUtility::ThreadSafeShuffle(first);
    ThreadSafeRandom::ResetForTests(5);
    std::vector<int> second = Iota(10);
    ShuffleUtility::ThreadSafeShuffle(second);
    EXPECT_EQ(first, second);
}

}  // namespace
