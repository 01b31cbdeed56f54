// Half-precision conversion on a million random values, beside the processor's F16C
// instructions (one at a time and eight at a time) and Imath's half type, in one run.

#include "game/util/half_type_utils.h"

#include <Imath/half.h>
#include <benchmark/benchmark.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

using Kavo::Network::Utils::HalfTypeUtils;

namespace {

// 1,048,576 values, a multiple of 8, so the eight-wide loops below leave no tail.
constexpr size_t kValues = 1 << 20;

// Floats whose halves are normal (half of them), subnormal, zero, overflowing to infinity,
// infinite or NaN, in random order, so that no branch can learn the data.
const std::vector<float>& Floats() {
    // Built once, on the first call, and shared by the benchmarks; the fixed seed repeats the same
    // values from run to run.
    static const std::vector<float> values = [] {
        std::mt19937 generator(7);
        // The weights add up to 100, so each is the percentage of its case in the switch below.
        std::discrete_distribution<int> kind({50, 15, 10, 10, 5, 10});
        // Ranges of the float's biased exponent (bias 127). Normal halves span 2^-14 to 2^15,
        // hence 113 to 142. From 102 to 112 the value lies between 2^-25 and 2^-14 and becomes
        // subnormal, up to rounding at the edges. Below 102 it rounds to zero, and from 143 on it
        // is at least 65536, beyond the largest half, 65504.
        std::uniform_int_distribution<uint32_t> normal(113, 142), subnormal(102, 112), tiny(0, 101), huge(143, 254);
        std::uniform_int_distribution<uint32_t> fraction(0, 0x7FFFFF), sign(0, 1);
        std::vector<float> floats(kValues);
        for (float& value : floats) {
            uint32_t exponent = 0;
            uint32_t bits = fraction(generator);
            switch (kind(generator)) {
                case 0: exponent = normal(generator); break;
                case 1: exponent = subnormal(generator); break;
                case 2: exponent = tiny(generator); break;
                case 3: exponent = huge(generator); break;
                // Exponent 255 with a zero fraction is infinity.
                case 4: exponent = 255, bits = 0; break;
                // The set bit keeps the fraction from being zero, which would make this NaN an
                // infinity.
                default: exponent = 255, bits |= 1; break;
            }
            // Sign, exponent and fraction go to bits 31, 30 to 23 and 22 to 0. Sign 1, exponent
            // 142 and fraction 0 give 0xC7000000, which is -32768.
            value = std::bit_cast<float>(sign(generator) << 31 | exponent << 23 | bits);
        }
        return floats;
    }();
    return values;
}

// The halves of the same floats, in the same random order.
const std::vector<uint16_t>& Halves() {
    static const std::vector<uint16_t> values = [] {
        std::vector<uint16_t> halves(kValues);
        // Made by the portable conversion, so the input of the reverse benchmarks does not hang on
        // the processor's instructions.
        HalfTypeUtils::ConvertPortable(Floats(), halves);
        return halves;
    }();
    return values;
}

// Out appears in no parameter, so callers name In and Out and leave only Convert to be deduced.
// The callable must write into an output that already has the input's size.
template <class In, class Out, class Convert>
void Run(benchmark::State& state, const std::vector<In>& in, Convert convert) {
    // Allocated once, outside the timed loop, so that only the conversion is measured.
    std::vector<Out> out(in.size());
    for (auto _ : state) {
        convert(in, out);
        // Letting the pointer escape and then clobbering memory makes the compiler carry out the
        // stores, though nothing reads them.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // Counts values, not calls, so one-at-a-time and eight-wide versions compare directly as items
    // per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

template <class Convert>
void ToHalves(benchmark::State& state, Convert convert) {
    // The data is built while the arguments are evaluated, before the timed loop starts.
    Run<float, uint16_t>(state, Floats(), convert);
}

template <class Convert>
void ToFloats(benchmark::State& state, Convert convert) {
    Run<uint16_t, float>(state, Halves(), convert);
}

void BM_FloatToHalf_Scalar(benchmark::State& state) {
    ToHalves(state, [](const std::vector<float>& in, std::vector<uint16_t>& out) {
        for (size_t i = 0; i < in.size(); ++i) out[i] = HalfTypeUtils::Convert(in[i]);
    });
}
// One call takes the whole array, so the loop inside the utility is measured instead of one
// written here.
void BM_FloatToHalf_Span(benchmark::State& state) {
    ToHalves(state, [](const std::vector<float>& in, std::vector<uint16_t>& out) { HalfTypeUtils::Convert(in, out); });
}
void BM_FloatToHalf_PortableSpan(benchmark::State& state) {
    ToHalves(state, [](const std::vector<float>& in, std::vector<uint16_t>& out) {
        HalfTypeUtils::ConvertPortable(in, out);
    });
}
void BM_FloatToHalf_Imath(benchmark::State& state) {
    ToHalves(state, [](const std::vector<float>& in, std::vector<uint16_t>& out) {
        for (size_t i = 0; i < in.size(); ++i) out[i] = Imath::half(in[i]).bits();
    });
}

void BM_HalfToFloat_Scalar(benchmark::State& state) {
    ToFloats(state, [](const std::vector<uint16_t>& in, std::vector<float>& out) {
        for (size_t i = 0; i < in.size(); ++i) out[i] = HalfTypeUtils::Convert(in[i]);
    });
}
void BM_HalfToFloat_Span(benchmark::State& state) {
    ToFloats(state, [](const std::vector<uint16_t>& in, std::vector<float>& out) { HalfTypeUtils::Convert(in, out); });
}
void BM_HalfToFloat_PortableSpan(benchmark::State& state) {
    ToFloats(state, [](const std::vector<uint16_t>& in, std::vector<float>& out) {
        HalfTypeUtils::ConvertPortable(in, out);
    });
}
void BM_HalfToFloat_Imath(benchmark::State& state) {
    ToFloats(state, [](const std::vector<uint16_t>& in, std::vector<float>& out) {
        Imath::half half;
        for (size_t i = 0; i < in.size(); ++i) {
            // setBits takes the raw pattern. Constructing a half from the integer would convert
            // its value: 0x3C00 would become 15360 instead of 1.
            half.setBits(in[i]);
            out[i] = static_cast<float>(half);
        }
    });
}

BENCHMARK(BM_FloatToHalf_Scalar);
BENCHMARK(BM_FloatToHalf_Span);
BENCHMARK(BM_FloatToHalf_PortableSpan);
BENCHMARK(BM_FloatToHalf_Imath);
BENCHMARK(BM_HalfToFloat_Scalar);
BENCHMARK(BM_HalfToFloat_Span);
BENCHMARK(BM_HalfToFloat_PortableSpan);
BENCHMARK(BM_HalfToFloat_Imath);

#if defined(__x86_64__) || defined(__i386__)

// The processor's own conversions, which quiet NaNs instead of keeping their payload.
__attribute__((target("f16c"))) void F16CToHalves(const std::vector<float>& in, std::vector<uint16_t>& out) {
    // The value sits in lane 0 with zeros in the other three; the instruction converts all four
    // and only the lowest 16 bits are kept. Ties round to even, so 65519 gives 65504 and 65520
    // gives infinity.
    for (size_t i = 0; i < in.size(); ++i)
        out[i] = static_cast<uint16_t>(_mm_extract_epi16(_mm_cvtps_ph(_mm_set_ss(in[i]), _MM_FROUND_TO_NEAREST_INT), 0));
}
__attribute__((target("f16c"))) void F16CToHalves8(const std::vector<float>& in, std::vector<uint16_t>& out) {
    // Steps only through full groups of eight, 131,072 of them here; a remainder would stay
    // unconverted. The unaligned load and store are needed because a vector's data may lack
    // 32-byte or 16-byte alignment.
    for (size_t i = 0; i + 8 <= in.size(); i += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&out[i]),
                         _mm256_cvtps_ph(_mm256_loadu_ps(&in[i]), _MM_FROUND_TO_NEAREST_INT));
}
__attribute__((target("f16c"))) void F16CToFloats(const std::vector<uint16_t>& in, std::vector<float>& out) {
    for (size_t i = 0; i < in.size(); ++i) out[i] = _cvtsh_ss(in[i]);
}
__attribute__((target("f16c"))) void F16CToFloats8(const std::vector<uint16_t>& in, std::vector<float>& out) {
    // Eight halves fill 16 bytes and widen to 32 bytes of floats.
    for (size_t i = 0; i + 8 <= in.size(); i += 8)
        _mm256_storeu_ps(&out[i], _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&in[i]))));
}

// Has to be asked before a function with the f16c target runs: the attribute lets the compiler
// emit these instructions whatever the processor, and one without them would stop on an illegal
// instruction. When true is returned the benchmark is already marked as skipped and must not enter
// its loop.
bool SkippedWithoutF16C(benchmark::State& state) {
    if (HalfTypeUtils::HasF16C()) return false;
    state.SkipWithError("this processor has no F16C instructions");
    return true;
}

void BM_FloatToHalf_F16C(benchmark::State& state) {
    if (!SkippedWithoutF16C(state)) ToHalves(state, F16CToHalves);
}
void BM_FloatToHalf_F16C8Wide(benchmark::State& state) {
    if (!SkippedWithoutF16C(state)) ToHalves(state, F16CToHalves8);
}
void BM_HalfToFloat_F16C(benchmark::State& state) {
    if (!SkippedWithoutF16C(state)) ToFloats(state, F16CToFloats);
}
void BM_HalfToFloat_F16C8Wide(benchmark::State& state) {
    if (!SkippedWithoutF16C(state)) ToFloats(state, F16CToFloats8);
}

// Registered on every x86 build; without F16C they still appear in the results, with the skip
// message.
BENCHMARK(BM_FloatToHalf_F16C);
BENCHMARK(BM_FloatToHalf_F16C8Wide);
BENCHMARK(BM_HalfToFloat_F16C);
BENCHMARK(BM_HalfToFloat_F16C8Wide);

#endif

}  // namespace
