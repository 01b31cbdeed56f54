#include "game/util/half_type_utils.h"

#include <gtest/gtest.h>
#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <thread>
#include <vector>

using Kavo::Network::Utils::HalfTypeUtils;

namespace {

// The full float sweep needs an optimised build without AddressSanitizer; elsewhere it checks
// every 29th pattern (an odd stride, so every exponent and every low fraction bit still
// comes up) and stays within a test's time.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COOKING_SWEEP_SAMPLED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
#define COOKING_SWEEP_SAMPLED
#endif
#if defined(COOKING_SWEEP_SAMPLED)
constexpr uint32_t kSweepStride = 29;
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

__attribute__((target("f16c"))) uint16_t HardwareToHalf(float f) {
    return static_cast<uint16_t>(_mm_extract_epi16(_mm_cvtps_ph(_mm_set_ss(f), _MM_FROUND_TO_NEAREST_INT), 0));
}

__attribute__((target("f16c"))) float HardwareToFloat(uint16_t half) { return _cvtsh_ss(half); }

struct SweepResult {
    uint64_t checked = 0;
    uint64_t mismatches = 0;
    uint32_t firstBits = 0;
    uint16_t firstOurs = 0;
    uint16_t firstExpected = 0;
};

// The ways a float becomes a half: one at a time, and the span forms of each path.
enum class FloatPath { Scalar, PortableSpan, F16CSpan, ChosenSpan };

// Halves to floats and floats to halves go the same ways, by overload.
template <class From, class To>
void ConvertAlong(FloatPath path, std::span<const From> in, std::span<To> out) {
    switch (path) {
        case FloatPath::Scalar:
            for (size_t i = 0; i < in.size(); ++i) out[i] = HalfTypeUtils::Convert(in[i]);
            return;
        case FloatPath::PortableSpan: return HalfTypeUtils::ConvertPortable(in, out);
        case FloatPath::F16CSpan: return HalfTypeUtils::ConvertF16C(in, out);
        case FloatPath::ChosenSpan: return HalfTypeUtils::Convert(in, out);
    }
}

void ToHalves(FloatPath path, std::span<const float> in, std::span<uint16_t> out) { ConvertAlong(path, in, out); }
void ToFloats(FloatPath path, std::span<const uint16_t> in, std::span<float> out) { ConvertAlong(path, in, out); }

const char* NameOf(FloatPath path) {
    switch (path) {
        case FloatPath::Scalar: return "scalar";
        case FloatPath::PortableSpan: return "portable span";
        case FloatPath::F16CSpan: return "F16C span";
        case FloatPath::ChosenSpan: return "chosen span";
    }
    return "?";
}

// Every path this processor can run; F16C only where it reports the instructions. The chosen
// span form is one of the others, so the float sweep leaves it out.
std::vector<FloatPath> Paths(bool withChosen = true) {
    std::vector<FloatPath> paths{FloatPath::Scalar, FloatPath::PortableSpan};
    if (withChosen) paths.push_back(FloatPath::ChosenSpan);
    if (HalfTypeUtils::HasF16C()) paths.push_back(FloatPath::F16CSpan);
    return paths;
}

// Checks every path on each batch of patterns against the processor's conversion and the
// payload rule, one result per path.
__attribute__((target("f16c"))) void SweepFloats(uint64_t begin, uint64_t end, std::vector<SweepResult>& results) {
    // Start on the stride's grid so that chunk borders do not shift the sample. An odd batch
    // length leaves a tail for the span forms' one-at-a-time ending.
    constexpr size_t kBatch = 4099;
    const std::vector<FloatPath> paths = Paths(false);
    std::vector<float> in(kBatch);
    std::vector<uint16_t> expected(kBatch), out(kBatch);
    for (uint64_t b = (begin + kSweepStride - 1) / kSweepStride * kSweepStride; b < end;) {
        size_t n = 0;
        for (; n < kBatch && b < end; ++n, b += kSweepStride) {
            const auto bits = static_cast<uint32_t>(b);
            in[n] = std::bit_cast<float>(bits);
            expected[n] = IsFloatNaN(bits) ? PayloadRuleNaN(bits) : HardwareToHalf(in[n]);
        }
        for (size_t p = 0; p < paths.size(); ++p) {
            ToHalves(paths[p], std::span(in).first(n), out);
            SweepResult& result = results[p];
            result.checked += n;
            for (size_t i = 0; i < n; ++i) {
                if (out[i] != expected[i] && result.mismatches++ == 0) {
                    result.firstBits = std::bit_cast<uint32_t>(in[i]);
                    result.firstOurs = out[i];
                    result.firstExpected = expected[i];
                }
            }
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
    if (!HalfTypeUtils::HasF16C()) GTEST_SKIP() << "this processor has no F16C conversion instructions";
    for (uint32_t h = 0; h <= 0xFFFF; ++h) {
        const auto half = static_cast<uint16_t>(h);
        if (IsHalfNaN(half)) continue;  // the processor quiets NaNs; the payload rule is checked above
        ASSERT_EQ(ToFloatBits(half), std::bit_cast<uint32_t>(HardwareToFloat(half))) << std::hex << "half 0x" << h;
    }
}

TEST(HalfTypeUtilsTest, EveryFloatMatchesTheProcessorsRoundToNearestEvenConversionOnEveryPath) {
    if (!HalfTypeUtils::HasF16C()) GTEST_SKIP() << "this processor has no F16C conversion instructions";
    constexpr uint64_t kPatterns = uint64_t{1} << 32;
    const std::vector<FloatPath> paths = Paths(false);
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const uint64_t chunks = uint64_t{threads} * 16;
    std::vector<std::vector<SweepResult>> results(chunks, std::vector<SweepResult>(paths.size()));
    std::atomic<uint64_t> nextChunk{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (uint64_t c; (c = nextChunk.fetch_add(1)) < chunks;)
                SweepFloats(kPatterns * c / chunks, kPatterns * (c + 1) / chunks, results[c]);
        });
    }
    for (std::thread& worker : workers) worker.join();

    for (size_t p = 0; p < paths.size(); ++p) {
        uint64_t checked = 0;
        for (const std::vector<SweepResult>& chunk : results) {
            const SweepResult& r = chunk[p];
            checked += r.checked;
            EXPECT_EQ(r.mismatches, 0u) << NameOf(paths[p]) << std::hex << ": first at float bits 0x" << r.firstBits
                                        << ": got 0x" << r.firstOurs << ", expected 0x" << r.firstExpected;
        }
        EXPECT_EQ(checked, (kPatterns + kSweepStride - 1) / kSweepStride) << NameOf(paths[p]);
    }
    if (kSweepStride > 1) std::printf("sampled build: checked one float pattern in %u\n", kSweepStride);
}

TEST(HalfTypeUtilsTest, EveryHalfConvertsAlikeOnEveryPath) {
    std::vector<uint16_t> halves(0x10000 + 5);  // a tail past a multiple of eight
    for (size_t h = 0; h < halves.size(); ++h) halves[h] = static_cast<uint16_t>(h);
    std::vector<float> scalar(halves.size());
    ToFloats(FloatPath::Scalar, halves, scalar);
    for (const FloatPath path : Paths()) {
        std::vector<float> floats(halves.size());
        ToFloats(path, halves, floats);
        for (size_t h = 0; h < halves.size(); ++h)
            ASSERT_EQ(std::bit_cast<uint32_t>(floats[h]), std::bit_cast<uint32_t>(scalar[h]))
                << NameOf(path) << std::hex << ", half 0x" << halves[h];
    }
}

TEST(HalfTypeUtilsTest, SpansOfDifferentLengthsConvertWhatBothHold) {
    const std::vector<float> floats{1.0f, -2.0f, 0.5f, 65504.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
    for (const FloatPath path : Paths()) {
        if (path == FloatPath::Scalar) continue;
        SCOPED_TRACE(NameOf(path));
        std::vector<uint16_t> halves(9, 0xABCD);
        ToHalves(path, std::span(floats).first(3), halves);
        EXPECT_EQ(halves, (std::vector<uint16_t>{0x3C00, 0xC000, 0x3800, 0xABCD, 0xABCD, 0xABCD, 0xABCD, 0xABCD,
                                                 0xABCD}));
        ToHalves(path, floats, halves);  // ten floats, nine places
        EXPECT_EQ(halves[3], 0x7BFF);
        EXPECT_EQ(halves[8], 0x4700);

        std::vector<float> back(2, -1.0f);
        ToFloats(path, halves, back);
        EXPECT_EQ(back, (std::vector<float>{1.0f, -2.0f}));
    }
}

}  // namespace
