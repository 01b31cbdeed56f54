#include "game/util/half_type_utils.h"

#include <gtest/gtest.h>
#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

using Kavo::Network::Utils::HalfTypeUtils;

namespace {

// Under AddressSanitizer the full float sweep is too slow; there it checks every 7th pattern
// (an odd stride, so every exponent and every low fraction bit still comes up).
#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t kSweepStride = 7;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr uint32_t kSweepStride = 7;
#else
constexpr uint32_t kSweepStride = 1;
#endif
#else
constexpr uint32_t kSweepStride = 1;
#endif

uint16_t ToHalfBits(uint32_t floatBits) { return HalfTypeUtils::Convert(std::bit_cast<float>(floatBits)); }
uint32_t ToFloatBits(uint16_t half) { return std::bit_cast<uint32_t>(HalfTypeUtils::Convert(half)); }

bool IsFloatNaN(uint32_t bits) { return (bits & 0x7F800000u) == 0x7F800000u && (bits & 0x007FFFFFu) != 0; }
bool IsHalfNaN(uint16_t half) { return (half & 0x7C00u) == 0x7C00u && (half & 0x03FFu) != 0; }

// The NaN a float NaN becomes: sign, all-ones exponent, the top ten fraction bits, and the
// lowest bit set when those are all zero.
uint16_t PayloadRuleNaN(uint32_t bits) {
    const uint32_t top = (bits & 0x007FFFFFu) >> 13;
    return static_cast<uint16_t>(((bits >> 16) & 0x8000u) | 0x7C00u | (top == 0 ? 1u : top));
}

bool HasF16C() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("f16c");
}

__attribute__((target("f16c"))) uint16_t HardwareToHalf(float f) {
    return static_cast<uint16_t>(_cvtss_sh(f, _MM_FROUND_TO_NEAREST_INT));
}

__attribute__((target("f16c"))) float HardwareToFloat(uint16_t half) { return _cvtsh_ss(half); }

struct SweepResult {
    uint64_t checked = 0;
    uint64_t mismatches = 0;
    uint32_t firstBits = 0;
    uint16_t firstOurs = 0;
    uint16_t firstExpected = 0;
};

__attribute__((target("f16c"))) void SweepFloats(uint64_t begin, uint64_t end, SweepResult& result) {
    // Start on the stride's grid so that chunk borders do not shift the sample.
    for (uint64_t b = (begin + kSweepStride - 1) / kSweepStride * kSweepStride; b < end; b += kSweepStride) {
        const auto bits = static_cast<uint32_t>(b);
        const uint16_t ours = ToHalfBits(bits);
        const uint16_t expected =
            IsFloatNaN(bits) ? PayloadRuleNaN(bits) : HardwareToHalf(std::bit_cast<float>(bits));
        ++result.checked;
        if (ours != expected && result.mismatches++ == 0) {
            result.firstBits = bits;
            result.firstOurs = ours;
            result.firstExpected = expected;
        }
    }
}

TEST(HalfTypeUtilsTest, FloatToHalfEdgeCases) {
    struct Case {
        uint32_t floatBits;
        uint16_t half;
    };
    const Case cases[] = {
        {std::bit_cast<uint32_t>(1.0f), 0x3C00},
        {std::bit_cast<uint32_t>(-0.0f), 0x8000},
        {std::bit_cast<uint32_t>(65504.0f), 0x7BFF},
        {std::bit_cast<uint32_t>(65519.0f), 0x7BFF},
        {std::bit_cast<uint32_t>(65520.0f), 0x7C00},
        {std::bit_cast<uint32_t>(-65520.0f), 0xFC00},
        {std::bit_cast<uint32_t>(std::ldexp(1.0f, -14)), 0x0400},
        {std::bit_cast<uint32_t>(std::ldexp(1.0f, -24)), 0x0001},
        {std::bit_cast<uint32_t>(std::ldexp(1.0f, -25)), 0x0000},      // a tie, to even
        {std::bit_cast<uint32_t>(std::ldexp(1.0f, -25)) + 1, 0x0001},  // just above the tie
        {std::bit_cast<uint32_t>(std::ldexp(3.0f, -25)), 0x0002},      // 1.5 ulp: a tie, to even
        {std::bit_cast<uint32_t>(1e-8f), 0x0000},
        {0x387FE000u, 0x0400},  // the largest subnormal rounds up into the smallest normal
        {0x3F801000u, 0x3C00},  // 1 + half an ulp: a tie, to even (down)
        {0x3F803000u, 0x3C02},  // 1 + 1.5 ulp: a tie, to even (up)
        {0x7FC00000u, 0x7E00},
        {0x7F800001u, 0x7C01},
        {0xFF800001u, 0xFC01},
        {0x7FBFE000u, 0x7DFF},  // a signalling NaN keeps its payload and stays signalling
        {0x7F800000u, 0x7C00},
        {0xFF800000u, 0xFC00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "float bits 0x" << c.floatBits);
        EXPECT_EQ(ToHalfBits(c.floatBits), c.half);
        EXPECT_EQ(HalfTypeUtils::Convert(static_cast<int32_t>(c.floatBits)), c.half);
    }
}

TEST(HalfTypeUtilsTest, HalfToFloatEdgeCases) {
    EXPECT_EQ(HalfTypeUtils::Convert(uint16_t{0x0001}), std::ldexp(1.0f, -24));
    EXPECT_EQ(HalfTypeUtils::Convert(uint16_t{0x0001}), 5.9604645e-08f);
    EXPECT_EQ(HalfTypeUtils::Convert(uint16_t{0x03FF}), 6.097555e-05f);
    EXPECT_EQ(HalfTypeUtils::Convert(uint16_t{0x0400}), 6.1035156e-05f);
    EXPECT_EQ(HalfTypeUtils::Convert(uint16_t{0x7BFF}), 65504.0f);
    EXPECT_EQ(HalfTypeUtils::Convert(uint16_t{0x7C00}), std::numeric_limits<float>::infinity());
    EXPECT_EQ(HalfTypeUtils::Convert(uint16_t{0xFC00}), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(HalfTypeUtils::Convert(uint16_t{0x7E00})));
    EXPECT_EQ(ToFloatBits(0x8000), 0x80000000u);
    EXPECT_EQ(ToFloatBits(0x0000), 0x00000000u);
    EXPECT_EQ(ToFloatBits(0xFD01), 0xFFA02000u);  // a negative signalling NaN keeps sign and payload
}

TEST(HalfTypeUtilsTest, EveryHalfConvertsToTheFloatOfTheSameValueAndBackExactly) {
    for (uint32_t h = 0; h <= 0xFFFF; ++h) {
        const auto half = static_cast<uint16_t>(h);
        const uint32_t bits = ToFloatBits(half);
        ASSERT_EQ(ToHalfBits(bits), half) << std::hex << "half 0x" << h;
        if (IsHalfNaN(half)) {
            ASSERT_TRUE(IsFloatNaN(bits)) << std::hex << "half 0x" << h;
            ASSERT_EQ(bits, (static_cast<uint32_t>(half & 0x8000u) << 16) | 0x7F800000u | ((h & 0x3FFu) << 13))
                << std::hex << "half 0x" << h;
        }
    }
}

TEST(HalfTypeUtilsTest, EveryHalfMatchesTheProcessorsConversion) {
    if (!HasF16C()) GTEST_SKIP() << "this processor has no F16C conversion instructions";
    for (uint32_t h = 0; h <= 0xFFFF; ++h) {
        const auto half = static_cast<uint16_t>(h);
        if (IsHalfNaN(half)) continue;  // the processor quiets NaNs; the payload rule is checked above
        ASSERT_EQ(ToFloatBits(half), std::bit_cast<uint32_t>(HardwareToFloat(half))) << std::hex << "half 0x" << h;
    }
}

TEST(HalfTypeUtilsTest, EveryFloatMatchesTheProcessorsRoundToNearestEvenConversion) {
    if (!HasF16C()) GTEST_SKIP() << "this processor has no F16C conversion instructions";
    constexpr uint64_t kPatterns = uint64_t{1} << 32;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const uint64_t chunks = uint64_t{threads} * 16;
    std::vector<SweepResult> results(chunks);
    std::atomic<uint64_t> nextChunk{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (uint64_t c; (c = nextChunk.fetch_add(1)) < chunks;)
                SweepFloats(kPatterns * c / chunks, kPatterns * (c + 1) / chunks, results[c]);
        });
    }
    for (std::thread& worker : workers) worker.join();

    uint64_t checked = 0;
    for (const SweepResult& r : results) {
        checked += r.checked;
        EXPECT_EQ(r.mismatches, 0u) << std::hex << "first at float bits 0x" << r.firstBits << ": got 0x"
                                    << r.firstOurs << ", expected 0x" << r.firstExpected;
    }
    EXPECT_EQ(checked, (kPatterns + kSweepStride - 1) / kSweepStride);
    if (kSweepStride > 1) std::printf("sanitizer build: checked one float pattern in %u\n", kSweepStride);
}

}  // namespace
